// The table that leads a class's messages and commands to its member functions:
//
//     static const MessageMap map{
//         CView::GetMessageMap(),
//         on::Message<WM_SIZE>(&CMyView::OnSize),
//         on::Command(ID_SAVE, &CMyView::OnSave),
//         on::Update(ID_SAVE, &CMyView::OnUpdateSave),
//     };
#pragma once

#include <windows.h>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/message_arguments.h"

namespace velm {

class CCmdTarget;

// The state of the button that issues a command, as its update handler sets it.
class CCmdUI {
public:
    void Enable(bool enabled = true) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

struct MessageKey {
    enum class Kind { Message, Command, Update, Notify };
    // Menus and buttons send the same code.
    static constexpr UINT kClicked = BN_CLICKED;

    Kind Type;
    UINT Id;  // Of the message, the command or the control.
    UINT Code = kClicked;

    bool operator==(const MessageKey&) const = default;
};

struct MessageMapEntry {
    MessageKey Key;
    std::function<LRESULT(CCmdTarget&, WPARAM, LPARAM)> Handler;
};

class MessageMap {
public:
    MessageMap() = default;
    // The entries hide those of `base` that have the same key.
    template <typename... Entries>
    MessageMap(const MessageMap& base, MessageMapEntry first, Entries... rest)
        : base_(&base), entries_{std::move(first), std::move(rest)...} {}

    const MessageMapEntry* Find(const MessageKey& key) const;

private:
    const MessageMap* base_ = nullptr;
    std::vector<MessageMapEntry> entries_;
};

namespace detail {

// A handler without a result gives 0.
template <typename Handler, typename Class, typename... Arguments>
LRESULT CallHandler(Handler handler, Class& object, const std::tuple<Arguments...>& arguments) {
    const auto call = [&](auto&... leading) -> LRESULT {
        if constexpr (std::is_void_v<decltype((object.*handler)(leading...))>) {
            (object.*handler)(leading...);
            return 0;
        } else {
            return (object.*handler)(leading...);
        }
    };
    if constexpr (std::is_invocable_v<Handler, Class&>) {
        return call();
    } else if constexpr (std::is_invocable_v<Handler, Class&, Arguments...>) {
        return std::apply(call, arguments);
    } else {
        return call(std::get<0>(arguments));
    }
}

template <typename Function, typename Class, typename Unpack>
MessageMapEntry MakeEntry(MessageKey key, Function Class::*handler, Unpack unpack) {
    return {key, [=](CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
                return CallHandler(handler, static_cast<Class&>(target), unpack(wParam, lParam));
            }};
}

template <typename Record>
std::tuple<Record&> RecordArgument(WPARAM, LPARAM lParam) {
    return {*reinterpret_cast<Record*>(lParam)};
}

}  // namespace detail

namespace on {

// The handler takes all that MessageArguments gives, only the first of it, or nothing.
template <UINT Id, typename Handler>
MessageMapEntry Message(Handler handler) {
    return detail::MakeEntry({MessageKey::Kind::Message, Id}, handler, MessageArguments<Id>);
}

// A notice that a control sends with WM_COMMAND.
template <typename Handler>
MessageMapEntry Control(UINT id, UINT code, Handler handler) {
    return detail::MakeEntry({MessageKey::Kind::Command, id, code}, handler,
                             [](WPARAM, LPARAM) { return std::tuple(); });
}

template <typename Handler>
MessageMapEntry Command(UINT id, Handler handler) {
    return Control(id, MessageKey::kClicked, handler);
}

// The handler takes a CCmdUI&.
template <typename Handler>
MessageMapEntry Update(UINT id, Handler handler) {
    return detail::MakeEntry({MessageKey::Kind::Update, id}, handler,
                             detail::RecordArgument<CCmdUI>);
}

// A notice that a control sends with WM_NOTIFY; the handler takes its record.
template <typename Record, typename Class>
MessageMapEntry Notify(UINT id, UINT code, void (Class::*handler)(const Record&)) {
    return detail::MakeEntry({MessageKey::Kind::Notify, id, code}, handler,
                             detail::RecordArgument<Record>);
}

}  // namespace on
}  // namespace velm
