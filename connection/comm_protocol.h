// The interface of a connection to a device, and the one connection that is current.
#pragma once

#include <cstdint>
#include <memory>

#include "connection/protocol_functions.h"

namespace velm {

class CCommProtocol {
public:
    CCommProtocol() = default;
    CCommProtocol(const CCommProtocol&) = delete;
    CCommProtocol& operator=(const CCommProtocol&) = delete;
    virtual ~CCommProtocol() = default;

    // `parameters` points to the class's parameter record. 0 on success.
    virtual int Open(const void* parameters) = 0;
    // Does nothing when not open. Always 0.
    virtual int Close() = 0;
    // Takes at most one byte, waiting about a millisecond at most: 1, 0, kReadTimedOut or
    // kReadLinkLost.
    virtual int Read(std::uint8_t* byte) = 0;
    // The meaning of the result belongs to the class.
    virtual int Write(const void* bytes, int length) = 0;
    // 1 when the peer was told.
    virtual int SetTermSize(const TermSize* size) = 0;
    // Whether a write has failed since the last call, which the result of Write cannot say alike
    // for all classes. Call it before and after sending. A class that cannot tell gives false.
    virtual bool TakeWriteFailure() { return false; }
};

// Empty while there is no connection. Only the session control writes it.
extern std::unique_ptr<CCommProtocol> CurrentProtocol;

}  // namespace velm
