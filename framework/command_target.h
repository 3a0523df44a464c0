// An object with a message map, to which commands can be routed.
#pragma once

#include <windows.h>

#include "framework/message_map.h"
#include "framework/runtime_class.h"

namespace velm {

class CCmdTarget : public CObject {
public:
    // Runs the handler of a command, an update or a notice; false when there is none. `record` is
    // what the handler takes. Overrides pass the question on to further targets.
    virtual bool OnCmdMsg(const MessageKey& key, void* record);

    // True unless an update handler says otherwise.
    bool IsCommandEnabled(UINT id);

    // The handler of a command that is accepted and has nothing to do.
    void IgnoreCommand() {}

protected:
    virtual const MessageMap& GetMessageMap() const;
};

}  // namespace velm
