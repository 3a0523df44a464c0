#include "framework/message_map.h"

#include <algorithm>

namespace velm {

const MessageMapEntry* MessageMap::Find(const MessageKey& key) const {
    const auto entry = std::ranges::find(entries_, key, &MessageMapEntry::Key);
    if (entry != entries_.end()) return &*entry;
    return base_ != nullptr ? base_->Find(key) : nullptr;
}

}  // namespace velm
