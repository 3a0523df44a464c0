#include "core/engine/sending/paste_text.h"

#include <vector>

#include "core/engine/connection_state.h"
#include "core/engine/text/text_encoder.h"

namespace velm {
namespace {

constexpr std::string_view kStartMarker = "\e[200~";
constexpr std::string_view kEndMarker = "\e[201~";
constexpr std::string_view kSevenBitCsi = "\e[";
constexpr std::string_view kEndMarkerTail = kEndMarker.substr(kSevenBitCsi.size());

bool BeginsPair(Byte byte) {
    return EncodeTextByte({}, byte).NextState.LeadPending;
}

// For a byte that does not end a pair. Where there are pairs, CSI with a digit may pass as one.
bool MayArriveAsCsi(Byte byte) {
    if (IsMultibyteLanguage(Connection.Language)) return byte == kCsi;
    return static_cast<Byte>(EncodeTextByte({}, byte).Character[0]) == kCsi;
}

// Collects bytes, and knows how the send path will pair them into characters.
class PastedBytes {
public:
    void Append(Byte byte) {
        isLead_.push_back(!IsTrail(bytes_.size()) && BeginsPair(byte));
        bytes_.push_back(static_cast<char>(byte));
    }

    // Run after every byte, this also finds a marker that the removal of another has joined up.
    void DropEndMarker() {
        if (bytes_.ends_with(kEndMarker)) return Drop(kEndMarker.size());
        if (bytes_.size() <= kEndMarkerTail.size() || !bytes_.ends_with(kEndMarkerTail)) return;
        const std::size_t introducer = bytes_.size() - kEndMarkerTail.size() - 1;
        if (!IsTrail(introducer) && MayArriveAsCsi(bytes_[introducer])) {
            Drop(kEndMarkerTail.size() + 1);
        }
    }

    // It would swallow whatever is sent next.
    void DropHalfCharacter() {
        if (IsTrail(bytes_.size())) Drop(1);
    }

    const std::string& Bytes() const { return bytes_; }

private:
    bool IsTrail(std::size_t index) const { return index > 0 && isLead_[index - 1]; }

    void Drop(std::size_t count) {
        bytes_.resize(bytes_.size() - count);
        isLead_.resize(bytes_.size());
    }

    std::string bytes_;
    std::vector<bool> isLead_;
};

Byte TakeByte(std::string_view& text) {
    const bool escaped = text.size() > 1 && text[0] == kSoh;
    const Byte byte = escaped ? text[1] - 1 : text[0];
    text.remove_prefix(escaped ? 2 : 1);
    return byte;
}

// These could rub out the start marker, or what keeps the halves of an end marker apart.
bool EditsTheLine(Byte byte) {
    return Connection.LineEditMode && (byte == kBs || byte == kNak);
}

}  // namespace

PasteText PreparePaste(std::string_view text, PasteOptions options) {
    if (options.EchoOnly) options = {};
    PasteText paste;
    if (options.Bracketed) paste.Bytes = kStartMarker;

    PastedBytes body;
    for (text = text.substr(0, text.find('\0')); !text.empty();) {
        const Byte byte = TakeByte(text);
        if (options.Bracketed && EditsTheLine(byte)) continue;
        body.Append(byte);
        if (options.Bracketed) body.DropEndMarker();
        if (byte == kCr && text.starts_with('\n')) {
            text.remove_prefix(1);
            paste.LineEnds.push_back(paste.Bytes.size() + body.Bytes().size());
        }
    }
    body.DropHalfCharacter();

    paste.Bytes += body.Bytes();
    if (options.FinalCr) paste.Bytes += '\r';
    if (options.Bracketed) paste.Bytes += kEndMarker;
    return paste;
}

}  // namespace velm
