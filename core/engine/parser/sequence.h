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
    return position <= Parser.CsiParamCount && Parser.CsiSubParams[position].Count > 0;
}

// What followed the colons of the parameter at `position`; empty when it had none.
inline std::span<const int> SubParams(int position) {
    if (position > Parser.CsiParamCount) return {};
    const SubParamList& list = Parser.CsiSubParams[position];
    return std::span(list.Values).first(std::min(list.Count, kMaxSubParams));
}

inline std::string_view AllIntermediates() {
    return {reinterpret_cast<const char*>(&Parser.Intermediates[1]),
            static_cast<std::size_t>(Parser.IntermediateCount)};
}

inline void StartParameter(int position) {
    Parser.CsiParams[position] = 0;
    Parser.CsiSubParams[position].Count = 0;
    Parser.InSubParams = false;
}

inline void ClearSequence() {
    Parser.CsiParamCount = 1;
    StartParameter(1);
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
// sub-parameters, which never changes its value or the count of parameters. They are rare, so
// these two stay out of the collector's way.
void StartSubParameter();
void AppendSubParameterDigit(Byte byte);

// Takes a digit, a semicolon or an intermediate; false for any other byte. Beyond the limit,
// digits go on into the last parameter.
inline bool CollectParameterByte(Byte byte) {
    if (IsDigit(byte)) {
        if (Parser.InSubParams) [[unlikely]] {
            AppendSubParameterDigit(byte);
            return true;
        }
        int& parameter = Parser.CsiParams[Parser.CsiParamCount];
        parameter = AppendDigit(parameter, byte);
    } else if (byte == ';') {
        Parser.InSubParams = false;
        if (Parser.CsiParamCount < kMaxCsiParams) StartParameter(++Parser.CsiParamCount);
    } else if (IsIntermediate(byte)) {
        CollectIntermediate(byte);
    } else {
        return false;
    }
    return true;
}

}  // namespace velm
