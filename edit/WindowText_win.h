// The texts of SaverPlanEdit's window in UTF-16: the catalogue's in the window's language, and
// UTF-8 made wide; and its child controls made, placed later by the layout.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

#include "platform/System_win.h"
#include "words/Words.h"

namespace edit {

inline std::wstring Wide(const std::string& utf8) {
  return platform::Utf8ToWide(utf8);
}
template <class Id>
std::wstring SayWide(words::Lang lang, Id id, std::initializer_list<words::Arg> args = {}) {
  return Wide(words::Say(lang, id, args));
}

inline HWND MakeControl(HWND parent, const wchar_t* type, const std::wstring& text, DWORD style,
                        int id, DWORD exStyle = 0) {
  return CreateWindowExW(exStyle, type, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace edit
