/*
 * Sends a widget's value to the control its path names, as a queued write to the current input
 * system. The path is parsed on the first send and again only after it changes.
 */
#include "engine/input/on_screen_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_devices.h"
#include "engine/input/input_system.h"

namespace eng {

bool OnScreenControl::Resolve() {
    // A bad path is remembered as well, so its error is logged once and not on each send.
    if (m_Resolved && m_ResolvedPath == m_ControlPath) return m_Valid;
    m_Resolved = true;
    m_ResolvedPath = m_ControlPath;
    std::string reason;
    m_Valid = ParseControlPath(m_ControlPath, m_Control, reason);
    if (m_Valid && !InputDevices::IsWritable(m_Control)) {
        m_Valid = false;
        reason = "\"" + m_ControlPath + "\" cannot be written by an on-screen control";
    }
    if (!m_Valid)
        Log::Format(LogLevel::Error, "On-screen control on \"%s\": %s", GetGameObject().Name().c_str(),
                    reason.c_str());
    return m_Valid;
}

void OnScreenControl::SendValueToControl(glm::vec2 value) {
    if (!Resolve()) return;
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    input->WriteVirtualControl(m_Control, value);
    m_LastSent = value;
}

void OnScreenControl::OnDisable() {
    // Skipped when the control already rests at zero.
    if (m_LastSent != glm::vec2(0.0f)) SendValueToControl(glm::vec2(0.0f));
}

}  // namespace eng
