// What the serial and pipe ports share: a file behind a C run-time descriptor, and a select for it.
#pragma once

#include "connection/ports/ser_ops_base.h"

namespace velm {

// INFINITE when there is no time-out.
DWORD ToMilliseconds(const timeval* timeout);

class CFilePort : public CSerOpsBase {
public:
    // Waits on the handles of GetWaitHandles; a request to stop the reader ends the wait as a
    // time-out does. The write set is ignored.
    int Select(int count, fd_set* readSet, fd_set* writeSet, fd_set* exceptionSet,
               timeval* timeout) override;

protected:
    using CSerOpsBase::CSerOpsBase;

    // Opens an existing file for reading and writing, as the state's descriptor.
    bool OpenDescriptor(const char* name, DWORD shareMode, DWORD flags);
    void CloseDescriptor();
    HANDLE Device() const { return device_; }

private:
    HANDLE device_ = nullptr;  // Belongs to the descriptor.
};

}  // namespace velm
