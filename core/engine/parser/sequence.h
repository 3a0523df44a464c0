// The parameters and intermediates of the escape, control or device-control sequence at hand.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/engine/parser_state.h"

namespace velm {

// Numbers saturate here, so that a position plus a parameter cannot overflow.
inline constexpr int kMaxParameter = (1 << 30) - 1;

constexpr int AppendDigit(int number, Byte digit) {
    constexpr std::int64_t kBase = 10;
    return static_cast<int>(std::min<std::int64_t>(number * kBase + (digit - '0'), kMaxParameter));
}

// The parameter at `position`, counted from 1; 0 when it was omitted.
inline int Param(int position) {
    return position <= Parser.CsiParamCount ? Parser.CsiParams[position] : 0;
}

// The same, with a default for an omitted parameter and for 0.
inline int ParamOr(int position, int fallback) {
    return Param(position) > 0 ? Param(position) : fallback;
}

// The first parameter as a repeat count.
inline int CountParam() {
    return ParamOr(1, 1);
}

inline std::span<const int> AllParams() {
    return std::span(Parser.CsiParams).subspan(1, Parser.CsiParamCount);
}

inline bool HasSubParams(int position) {
    return position <= Parser.CsiParamCount && (Parser.SubParamMask >> position & 1U) != 0;
}

// What followed the colons of the parameter at `position`; empty when it had none.
inline std::span<const int> SubParams(int position) {
    if (!HasSubParams(position)) return {};
    const SubParamList& list = Parser.CsiSubParams[position];
    return std::span(list.Values).first(list.Count);
}

inline std::string_view AllIntermediates() {
    return {reinterpret_cast<const char*>(&Parser.Intermediates[1]),
            static_cast<std::size_t>(Parser.IntermediateCount)};
}

inline void ClearSequence() {
    Parser.CsiParamCount = 1;
    Parser.CsiParams[1] = 0;
    Parser.SubParamMask = 0;
    Parser.InSubParams = false;
    Parser.IntermediateCount = 0;
    Parser.PrivatePrefix = 0;
}

inline void BeginEscSequence() {
    Parser.IntermediateCount = 0;
    Parser.EscJustEntered = true;
    Parser.ParseMode = ParseMode::Escape;
}

inline void BeginCsiSequence() {
    ClearSequence();
    Parser.CsiFirstByte = true;
    Parser.ParseMode = ParseMode::ControlSequence;
}

constexpr bool IsIntermediate(Byte byte) {
    return ByteRange{' ', '/'}.Contains(byte);
}
constexpr bool IsCsiFinal(Byte byte) {
    return ByteRange{'@', '~'}.Contains(byte);
}

// Beyond the limit, each intermediate replaces the last.
inline void CollectIntermediate(Byte byte) {
    if (Parser.IntermediateCount < kMaxIntermediates) ++Parser.IntermediateCount;
    Parser.Intermediates[Parser.IntermediateCount] = byte;
}

// A colon ends the parameter's number; what follows, up to the next semicolon, is its list of
// sub-parameters, which never changes its value or the count of parameters. Their digits are
// collected where the parameter's own are, so that digits cost no more for them.
void StartSubParameter();
// At the semicolon or the final byte after them.
void EndSubParameters();

// Takes a digit, a semicolon or an intermediate; false for any other byte. Beyond the limit,
// digits go on into the last parameter.
inline bool CollectParameterByte(Byte byte) {
    if (IsDigit(byte)) {
        int& parameter = Parser.CsiParams[Parser.CsiParamCount];
        parameter = AppendDigit(parameter, byte);
    } else if (byte == ';') {
        if (Parser.InSubParams) [[unlikely]]
            EndSubParameters();
        if (Parser.CsiParamCount < kMaxCsiParams) Parser.CsiParams[++Parser.CsiParamCount] = 0;
    } else if (IsIntermediate(byte)) {
        CollectIntermediate(byte);
    } else {
        return false;
    }
    return true;
}

}  // namespace velm
