// A companion library laid out by hand as the host's compiler would do it, sharing no declaration
// with the code under test. It logs each call, and gives the login's port as Connect's result.

#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct Session;

struct SessionTable {
    void(__thiscall* Destructor)(Session*, int flags);
    int(__thiscall* Connect)(Session*, const char* login);
    int(__thiscall* Disconnect)(Session*);
    int(__thiscall* Send)(Session*, const char* bytes, int length);
    int(__thiscall* Receive)(Session*, char* buffer, int maximum);
    int(__thiscall* SetWindowSize)(Session*, int columns, int rows);
};

struct Session {
    const SessionTable* Table;
};

struct Api {
    Session*(__cdecl* CreateSession)(int);
    void(__cdecl* DestroySession)(Session*);
};

extern Session TheSession;
std::string Calls;
bool SessionInUse = false;

void Log(const Session* self, const std::string& call) {
    Calls += (self == &TheSession ? call : "wrong object") + ";";
}

std::int32_t NumberAt(const char* bytes) {
    std::int32_t number = 0;
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

void __thiscall Destructor(Session* self, int /*flags*/) {
    Log(self, "destructor");
}

int __thiscall Connect(Session* self, const char* login) {
    Log(self, std::string("connect ") + login + " " + (login + 128) + " " + (login + 256) + " " +
                  std::to_string(NumberAt(login + 324)));
    return NumberAt(login + 320);
}

int __thiscall Disconnect(Session* self) {
    Log(self, "disconnect");
    return -1;
}

int __thiscall Send(Session* self, const char* bytes, int length) {
    Log(self, "send " + std::string(bytes, length));
    return -1;
}

int __thiscall Receive(Session* self, char* buffer, int maximum) {
    Log(self, "receive " + std::to_string(maximum));
    *buffer = 'r';
    return 1;
}

int __thiscall SetWindowSize(Session* self, int columns, int rows) {
    Log(self, "size " + std::to_string(columns) + "x" + std::to_string(rows));
    return -1;
}

constexpr SessionTable kTable{Destructor, Connect, Disconnect, Send, Receive, SetWindowSize};
Session TheSession{&kTable};

// There is only one session to be had.
Session* __cdecl CreateSession(int kind) {
    Log(&TheSession, "create " + std::to_string(kind));
    if (SessionInUse) return nullptr;
    SessionInUse = true;
    return &TheSession;
}

void __cdecl DestroySession(Session* session) {
    Log(session, "destroy");
    SessionInUse = false;
}

}  // namespace

extern "C" __declspec(dllexport) int GetVelmRemoteDevInterfaceA(Api* api) {
    *api = {CreateSession, DestroySession};
    return -1;
}

// The log since the last call.
extern "C" __declspec(dllexport) const char* TakeCalls() {
    static std::string taken;
    taken = Calls;
    Calls.clear();
    return taken.c_str();
}
