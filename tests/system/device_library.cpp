// A Velm_RemoteDev.dll without a device of its own: it hands out the functions that the test
// program has given it.
#include "connection/remote_dev_api.h"

namespace {

velm::RemoteDevApi givenApi;

}  // namespace

extern "C" __declspec(dllexport) void SetRemoteDevApi(velm::RemoteDevApi* api) {
    givenApi = *api;
}

extern "C" __declspec(dllexport) void GetVelmRemoteDevInterfaceA(velm::RemoteDevApi* api) {
    *api = givenApi;
}
