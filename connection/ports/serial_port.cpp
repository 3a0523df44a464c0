#include "connection/ports/serial_port.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

namespace velm {
namespace {

constexpr DWORD kNoSharing = 0;
constexpr DWORD kDriverQueueSize = 4096;
constexpr DWORD kCancelLimitMs = 2000;
constexpr DWORD kPollIntervalMs = 1;
// Only the ports below it have a reserved DOS name.
constexpr std::uint32_t kFirstLongPortNumber = 10;

bool RunsUnderWine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

bool IsPolling() {
    return ChosenSerialWaitMethod == SerialWaitMethod::Polling;
}

std::string DeviceName(std::uint32_t portNumber) {
    return (portNumber < kFirstLongPortNumber ? "COM" : R"(\\.\COM)") + std::to_string(portNumber);
}

// Some drivers keep a read waiting for a byte, whatever its time-outs say. Closing must not have to
// wait for that byte.
bool Finish(HANDLE device, OVERLAPPED& overlapped, HANDLE stopEvent, DWORD& count) {
    const std::array events = {overlapped.hEvent, stopEvent};
    if (WaitForMultipleObjects(events.size(), events.data(), FALSE, INFINITE) != WAIT_OBJECT_0) {
        CancelIoEx(device, &overlapped);
    }
    return GetOverlappedResult(device, &overlapped, &count, TRUE);
}

// Runs a ReadFile or WriteFile to its end: the count of bytes, or kPortError.
template <typename Operation, typename Buffer>
int Transfer(Operation operation, HANDLE device, HANDLE stopEvent, Buffer buffer, int length) {
    const UniqueHandle done = MakeManualResetEvent();
    if (!done) return kPortError;
    OVERLAPPED overlapped{};
    overlapped.hEvent = done.get();
    DWORD count = 0;
    const bool succeeded =
        operation(device, buffer, length, &count, &overlapped) ||
        (GetLastError() == ERROR_IO_PENDING && Finish(device, overlapped, stopEvent, count));
    return succeeded ? static_cast<int>(count) : kPortError;
}

}  // namespace

SerialWaitMethod ChosenSerialWaitMethod =
    RunsUnderWine() ? SerialWaitMethod::Polling : SerialWaitMethod::CommEvent;

bool CSerPt::Open(const void* parameters) {
    const auto& settings = *static_cast<const SerialSettings*>(parameters);
    const std::string name = DeviceName(settings.PortNumber);
    if (!OpenDescriptor(name.c_str(), kNoSharing, FILE_FLAG_OVERLAPPED)) return false;
    if (PrepareDriver() && ApplyLineSettings(settings) && MakeWaitState()) return true;
    Close();
    return false;
}

void CSerPt::Close() {
    // A driver that never ends the wait keeps the record: a leak does less harm than a late write.
    if (wait_ && wait_->Pending && !CancelCommWait()) std::ignore = wait_.release();
    CloseDescriptor();
    wait_.reset();
}

void CSerPt::OnOpened() {
    PurgeComm(Device(), PURGE_TXCLEAR);
}

int CSerPt::Fill(int maximum) {
    if (wait_->Pending) {
        WaitForSingleObject(wait_->ReadableEvent.get(), INFINITE);
        wait_->Pending = false;
        ResetEvent(wait_->ReadableEvent.get());
    }
    Block block;
    const int wanted = std::min(maximum, kRxChunkSize);
    return Deliver(block,
                   Transfer(ReadFile, Device(), State.StopEvent.get(), block.data(), wanted));
}

int CSerPt::RawWrite(const void* bytes, int length) {
    return Transfer(WriteFile, Device(), State.StopEvent.get(), bytes, length);
}

WaitHandles CSerPt::GetWaitHandles() {
    // No wait starts when there are bytes or there is an error; the read will tell which.
    if (!wait_->Pending && !StartWait()) SetEvent(wait_->ReadableEvent.get());
    return {wait_->ReadableEvent.get(), wait_->ExceptionEvent.get()};
}

int CSerPt::Select(int count, fd_set* readSet, fd_set* writeSet, fd_set* exceptionSet,
                   timeval* timeout) {
    timeval noTime{};
    if (IsPolling() && readSet && FD_ISSET(State.Descriptor, readSet)) {
        PollWhileIdle(ToMilliseconds(timeout));
        timeout = &noTime;
    }
    return CFilePort::Select(count, readSet, writeSet, exceptionSet, timeout);
}

bool CSerPt::PrepareDriver() {
    // A read returns at once with what the driver holds; a write has no time limit.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    return SetCommMask(Device(), EV_RXCHAR) && SetCommTimeouts(Device(), &timeouts) &&
           SetupComm(Device(), kDriverQueueSize, kDriverQueueSize);
}

// Flow control stays as the driver has it.
bool CSerPt::ApplyLineSettings(const SerialSettings& settings) {
    DCB control{};
    control.DCBlength = sizeof control;
    if (!GetCommState(Device(), &control)) return false;
    control.BaudRate = settings.BaudRate;
    control.ByteSize = static_cast<BYTE>(settings.DataBits);
    control.Parity = static_cast<BYTE>(settings.Parity);
    control.StopBits = static_cast<BYTE>(settings.StopBits);
    return SetCommState(Device(), &control);
}

bool CSerPt::MakeWaitState() {
    wait_ = std::make_unique<SerialWaitState>();
    wait_->Overlapped.hEvent = wait_->ReadableEvent.get();
    return wait_->ReadableEvent && wait_->ExceptionEvent;
}

// Whether the driver works and holds no received byte.
bool CSerPt::DriverIsIdle() {
    DWORD errors = 0;
    COMSTAT status{};
    return ClearCommError(Device(), &errors, &status) && status.cbInQue == 0;
}

bool CSerPt::StartWait() {
    ResetEvent(wait_->ReadableEvent.get());
    if (IsPolling()) return DriverIsIdle();
    // Clearing the mask makes the driver forget characters that have been read already.
    SetCommMask(Device(), 0);
    SetCommMask(Device(), EV_RXCHAR);
    wait_->Pending = DriverIsIdle() &&
                     !WaitCommEvent(Device(), &wait_->EventMask, &wait_->Overlapped) &&
                     GetLastError() == ERROR_IO_PENDING;
    return wait_->Pending;
}

void CSerPt::PollWhileIdle(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (DriverIsIdle() && GetTickCount() - start < timeoutMs) {
        if (IsSignalled(State.StopEvent.get(), kPollIntervalMs)) return;
    }
}

// Whether the wait has ended. It was started by the reader thread, out of CancelIo's reach, and
// some drivers end it only when the mask changes.
bool CSerPt::CancelCommWait() {
    CancelIoEx(Device(), nullptr);
    SetCommMask(Device(), 0);
    return IsSignalled(wait_->ReadableEvent.get(), kCancelLimitMs);
}

}  // namespace velm
