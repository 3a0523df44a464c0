// The system's side of the seam, on Linux. The Windows locales are played by iconv.
#include "core/engine/seam/system.h"

#include <iconv.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "tools/windowless/windowless.h"

namespace velm {
namespace {

constexpr const char* kWideEncoding = "UTF-16BE";
constexpr ByteRange kGbkLeads{0x81, 0xFE};

class Converter {
public:
    Converter(const char* from, const char* to) : descriptor_(iconv_open(to, from)) {}
    ~Converter() { iconv_close(descriptor_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // One character of `size` bytes, the first one high.
    std::optional<CharCode> Convert(CharCode code, std::size_t size) const {
        std::array<Byte, 2> input{LeadByteOf(code), TrailByteOf(code)};
        std::array<Byte, 2> output{};
        char* in = reinterpret_cast<char*>(&input[input.size() - size]);
        char* out = reinterpret_cast<char*>(output.data());
        std::size_t room = output.size();
        if (iconv(descriptor_, &in, &size, &out, &room) != 0) return std::nullopt;
        return room == 0 ? MakeCharCode(output[0], output[1]) : output[0];
    }

private:
    iconv_t descriptor_;
};

struct Locale {
    Locale(const char* encoding, std::initializer_list<ByteRange> leads)
        : ToWide(encoding, kWideEncoding), FromWide(kWideEncoding, encoding), Leads(leads) {}

    Converter ToWide;
    Converter FromWide;
    std::vector<ByteRange> Leads;
};

const Locale& LocaleNamed(const char* name) {
    static const Locale chinese("GBK", {kGbkLeads});
    static const Locale japanese("CP932", {{0x81, 0x9F}, {0xE0, 0xFC}});
    static const Locale russian("CP1251", {});
    static const Locale plain("ISO-8859-1", {});
    if (strcasecmp(name, "chs") == 0) return chinese;
    if (strcasecmp(name, "japanese") == 0) return japanese;
    return strcasecmp(name, "russian") == 0 ? russian : plain;
}

const Locale* RuntimeLocale = nullptr;

}  // namespace

void* AllocateBlock(std::size_t size) {
    return Windowless.OutOfMemory ? nullptr : std::malloc(size);
}
void FreeBlock(void* block) {
    std::free(block);
}

std::uint32_t TickCount() {
    static std::uint32_t fakeTime = 0;
    if (Windowless.MillisecondsPerLook) return fakeTime += *Windowless.MillisecondsPerLook;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

void Pause(int /*milliseconds*/) {
    ++Windowless.Pauses;
}
void SoundBeep() {
    ++Windowless.Beeps;
}

void SetRuntimeLocale(const std::string& name) {
    RuntimeLocale = &LocaleNamed(name.c_str());
}

bool IsLocaleLeadByte(Byte byte) {
    return std::any_of(RuntimeLocale->Leads.begin(), RuntimeLocale->Leads.end(),
                       [byte](ByteRange leads) { return leads.Contains(byte); });
}

std::optional<CharCode> WideToMultibyte(char16_t character) {
    return RuntimeLocale->FromWide.Convert(character, sizeof character);
}

std::optional<char16_t> MultibyteToWide(CharCode code) {
    return RuntimeLocale->ToWide.Convert(code, IsDoubleByte(code) ? 2 : 1);
}

bool IsAnsiLeadByte(Byte byte) {
    return kGbkLeads.Contains(byte);
}

std::string ReadProfileText(const std::string& section, const std::string& key,
                            const std::string& fallback, const std::string& file,
                            std::size_t maxLength) {
    const auto value = Windowless.Profile.find(file + '/' + section + '/' + key);
    return (value != Windowless.Profile.end() ? value->second : fallback).substr(0, maxLength);
}

void OpenWithShell(const std::string& url) {
    Windowless.OpenedUrls.push_back(url);
}

}  // namespace velm
