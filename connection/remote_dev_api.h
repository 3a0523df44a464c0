// The binary interface of the host's companion library, which provides SSH2 sessions. The library
// is built by another compiler, so nothing here may change its layout.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velm {

inline constexpr char kRemoteDevLibrary[] = "Velm_RemoteDev.dll";
inline constexpr char kRemoteDevEntryPoint[] = "GetVelmRemoteDevInterfaceA";

// Results of RemoteDevSession::Connect. Any other is a failure too.
inline constexpr int kSshLoggedIn = 0;
inline constexpr int kSshNoConnection = 2;
inline constexpr int kSshLoginRefused = 3;

// The texts end with a NUL.
struct SshLoginBlock {
    char Host[128]{};
    char User[128]{};
    char Password[64]{};
    std::int32_t Port = 0;
    std::int32_t Reserved = 15;  // The library expects this value.
};

static_assert(sizeof(SshLoginBlock) == 328);
static_assert(offsetof(SshLoginBlock, Host) == 0);
static_assert(offsetof(SshLoginBlock, User) == 128);
static_assert(offsetof(SshLoginBlock, Password) == 256);
static_assert(offsetof(SshLoginBlock, Port) == 320);
static_assert(offsetof(SshLoginBlock, Reserved) == 324);

class RemoteDevSession {
public:
    // Stands where the library has its destructor, to which GCC would give two slots. Never called.
    virtual void DestructorSlot() {}
    virtual int Connect(SshLoginBlock* login) = 0;
    virtual void Disconnect() = 0;
    virtual void Send(const void* bytes, int length) = 0;
    // Returns at once: the count of bytes stored, 0 when none wait, -1 when the connection is gone.
    virtual int Receive(void* buffer, int maximum) = 0;
    virtual void SetWindowSize(int columns, int rows) = 0;

protected:
    ~RemoteDevSession() = default;
};

struct RemoteDevApi {
    RemoteDevSession* (*CreateSession)(int kind) = nullptr;
    void (*DestroySession)(RemoteDevSession* session) = nullptr;
};

// The argument of CreateSession.
inline constexpr int kSshSessionKind = 0;

// The type of the entry point, which fills `api`.
using RemoteDevEntryPoint = void (*)(RemoteDevApi* api);

}  // namespace velm
