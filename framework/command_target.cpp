#include "framework/command_target.h"

namespace velm {

bool CCmdTarget::OnCmdMsg(const MessageKey& key, void* record) {
    const MessageMapEntry* entry = GetMessageMap().Find(key);
    if (entry == nullptr) return false;
    entry->Handler(*this, 0, reinterpret_cast<LPARAM>(record));
    return true;
}

bool CCmdTarget::IsCommandEnabled(UINT id) {
    CCmdUI state;
    OnCmdMsg({MessageKey::Kind::Update, id}, &state);
    return state.IsEnabled();
}

const MessageMap& CCmdTarget::GetMessageMap() const {
    static const MessageMap empty;
    return empty;
}

}  // namespace velm
