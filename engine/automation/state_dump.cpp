/*
 * Collects JSON from registered providers, and finds, parses and prints values for scripts. Build
 * runs the providers over a new root object on each call, so nothing is cached, and WriteFile
 * prints such a build to disk. FindField returns a pointer into the root it was given, so that
 * root must outlive its use.
 */
#include "engine/automation/state_dump.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/automation/console.h"

namespace eng {

void StateDump::Add(std::string name, Provider provider) {
    // Keeps names unique; adding a name again also moves its provider to the end of the running
    // order.
    Remove(name);
    m_Providers.push_back({std::move(name), std::move(provider)});
}

void StateDump::Remove(const std::string& name) {
    std::erase_if(m_Providers, [&](const Entry& e) { return e.name == name; });
}

nlohmann::json StateDump::Build() const {
    nlohmann::json root = nlohmann::json::object();
    for (const Entry& e : m_Providers) e.provider(root);
    return root;
}

bool StateDump::WriteFile(const std::string& path, std::string& error) const {
    // Renaming over a device node or a directory would replace it (as root even /dev/null).
    struct stat target {};
    if (stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        error = "cannot write \"" + path + "\": it is not a regular file";
        return false;
    }
    // A fresh file of our own (O_EXCL), so whatever already sits at a guessable name is never written.
    std::string temp = path + ".XXXXXX";
    // mkstemp fills in the X's in place. The file sits in the target's directory because a rename
    // cannot cross file systems.
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot write \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    const std::string text = JsonText(Build(), 2) + "\n";
    // mkstemp makes the file accessible to its owner only; this lets others read the dump.
    bool ok = fchmod(fd, 0644) == 0;
    // write may take only part of the text or be interrupted by a signal, so the loop goes on from
    // done.
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    if (!ok) error = "cannot write \"" + temp + "\": " + std::strerror(errno);
    // close can report a late write error; an earlier error is kept instead.
    if (close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write \"" + temp + "\": " + std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "cannot replace \"" + path + "\": " + std::strerror(errno);
    }
    if (!ok) std::remove(temp.c_str());
    return ok;
}

std::string JsonText(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

const nlohmann::json* FindField(const nlohmann::json& root, const nlohmann::json::json_pointer& pointer,
                                std::string& reason) {
    try {
        if (root.contains(pointer)) return &root.at(pointer);
        reason = "the state has no field " + pointer.to_string();
    } catch (const nlohmann::json::exception&) {
        // The library names the token in its own words; ours say which pointer.
        reason =
            "the state has no field " + pointer.to_string() + " (an index in it cannot address an array)";
    }
    return nullptr;
}

nlohmann::json ParseScriptValue(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    if (text == "null") return nullptr;
    int i = 0;
    // Integers are tried first: 7 stays an integer, 1e3 fails here and becomes the float 1000, and
    // nan fails both and stays a string.
    if (ParseInt(text, i)) return i;
    float f = 0.0f;
    if (ParseFloat(text, f)) return f;
    return text;
}

}  // namespace eng
