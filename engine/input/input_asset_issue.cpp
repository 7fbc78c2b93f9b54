/*
 * Joins an issue's parts into one line, skipping an empty field.
 */
#include "engine/input/input_asset_issue.h"

namespace eng {

std::string InputAssetIssue::Text() const {
    if (field.empty()) return file + ": " + reason;
    return file + ": " + field + ": " + reason;
}

}  // namespace eng
