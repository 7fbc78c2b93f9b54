/*
 * Keeps the HUD in step with the colour-blind setting. Update repaints the bars and notches just
 * when the settings' generation has moved, but works out the build mark on each call, since
 * whether a piece may be placed can change at any time.
 */
#include "game/ui/accessible_hud.h"

#include "game/building/player_builder.h"
#include "game/building/preview_object.h"
#include "game/core/common/accessibility.h"
#include "game/ui/hud_icons.h"

namespace Tarnwick {

void AccessibleHud::Update() {
    const bool safe = Accessibility::ColourBlind();
    if (m_Generation != Accessibility::Generation()) {
        m_Generation = Accessibility::Generation();
        ApplyPalette(safe);
        // A preview on the deck takes the new colours now, not at its next change.
        if (builder)
            if (PreviewObject* preview = builder->currentPreviewPiece.Get()) preview->SetColor(preview->IsRed());
    }
    UpdBuildMark(safe);
}

void AccessibleHud::ApplyPalette(bool safe) {
    for (const Bar& bar : bars)
        if (eng::Image* fill = bar.fill.Get()) fill->SetColor(safe ? bar.safeColour : bar.colour);
    for (const eng::Ref<eng::GameObject>& notch : notches)
        if (eng::GameObject* go = notch.Get()) go->SetActive(safe);
}

void AccessibleHud::UpdBuildMark(bool safe) {
    eng::Image* mark = buildMark.Get();
    if (!mark) return;
    const bool placing = safe && builder && builder->HasPreview() && !builder->isParked;
    const char* state = !placing ? "" : builder->CanPlace() ? "allowed" : "blocked";
    // Compares pointers, not text. That works because the states are literals; a string built at
    // run time would defeat it and redo the work each frame.
    if (state == m_MarkState) return;
    m_MarkState = state;
    mark->GetGameObject().SetActive(placing);
    if (placing) mark->SetSprite(builder->CanPlace() ? hud_icons::kAllowed : hud_icons::kCancel);
}

}  // namespace Tarnwick
