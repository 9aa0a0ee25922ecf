/*
 * Keeps a number within a range and mirrors it in a buddy window. With UDS_SETBUDDYINT the number
 * travels both ways: SetPosition clamps it and writes it out through WriteBuddy, while Step and
 * the UDM_GETPOS messages first take what the buddy now shows through ReadBuddy. The range may run
 * downwards, so code comparing against it sorts the two ends first. AttachBuddy also moves both
 * windows when an alignment style is set.
 */
#include "posix/ui/controls/up_down.h"

#include <algorithm>
#include <string>

#include "interface/window_styles.h"
#include "posix/ui/window_manager.h"

namespace zl::posix::ui {
namespace {

constexpr int kBuddyBorder = 2;
// An up-down aligned to its buddy takes the arrows' own width, whatever its template says.
constexpr int kAlignedWidth = 16;
constexpr WCHAR kThousandsSeparator = u',';

// A separator goes before each digit that has a multiple of three digits from itself to the end:
// -1234567 becomes -1,234,567. The test against sign keeps -123 from becoming -,123.
WString Digits(INT value, bool thousands) {
  const std::string plain = std::to_string(value);
  WString out;
  const std::size_t sign = value < 0 ? 1 : 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const std::size_t fromEnd = plain.size() - i;
    if (thousands && i > sign && fromEnd % 3 == 0) out += kThousandsSeparator;
    out += static_cast<WCHAR>(plain[i]);
  }
  return out;
}

}  // namespace

void UpDownControl::OnCreate() {
  if ((Style() & UDS_AUTOBUDDY) == 0) return;
  const Window* parent = Manager().Find(ParentHandle());
  if (parent == nullptr) return;
  const auto& siblings = parent->Children();
  const auto self = std::find(siblings.begin(), siblings.end(), Handle());
  // The buddy is the sibling just before this one in the parent's list; a first child has none.
  if (self != siblings.begin() && self != siblings.end()) AttachBuddy(*(self - 1));
}

HWND UpDownControl::AttachBuddy(HWND buddy) {
  const HWND previous = buddy_;
  // A handle that belongs to no window, null included, detaches the old buddy.
  buddy_ = Manager().Find(buddy) != nullptr ? buddy : nullptr;
  Window* window = Manager().Find(buddy_);
  const bool right = (Style() & UDS_ALIGNRIGHT) != 0;
  if (window == nullptr || (!right && (Style() & UDS_ALIGNLEFT) == 0)) return previous;
  // Aligned right, a buddy from 10 to 60 shrinks to 10 to 44 and the arrows take 44 to 60, or 42
  // to 58 when it has a sunken border.
  gfx::Rect room = window->Rect();
  const int width = kAlignedWidth;
  int x = 0;
  if (right) {
    room.right -= width;
    x = room.right;
  } else {
    x = room.left;
    room.left += width;
  }
  window->SetRect(room);
  // Over an edit's sunken border the arrows overlap it.
  if ((window->ExStyle() & WS_EX_CLIENTEDGE) != 0 && right) x -= kBuddyBorder;
  SetRect({x, room.top, x + width, room.bottom});
  Invalidate();
  return previous;
}

LRESULT UpDownControl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  // Both halves are read as signed 16-bit numbers, so 0xFFFB is -5 and ranges may lie below zero.
  const auto low = static_cast<std::int16_t>(LowWord(static_cast<ULONG_PTR>(lParam)));
  const auto high = static_cast<std::int16_t>(HighWord(static_cast<ULONG_PTR>(lParam)));
  switch (message) {
    case UDM_SETBUDDY: return reinterpret_cast<LRESULT>(AttachBuddy(reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(buddy_);
    case UDM_SETRANGE:  // MAKELONG(highest, lowest)
      maximum_ = low;
      minimum_ = high;
      return 0;
    case UDM_GETRANGE: return MakeLong(static_cast<WORD>(maximum_), static_cast<WORD>(minimum_));
    case UDM_SETRANGE32:
      minimum_ = static_cast<INT>(wParam);
      maximum_ = static_cast<INT>(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (wParam != 0) *reinterpret_cast<INT*>(wParam) = minimum_;
      if (lParam != 0) *reinterpret_cast<INT*>(lParam) = maximum_;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      const INT previous = position_;
      SetPosition(message == UDM_SETPOS ? low : static_cast<INT>(lParam));
      return previous;
    }
    case UDM_GETPOS: {
      // A buddy text that is not a number in the range sets the high word to 1, while the low word
      // still carries the last good position.
      const bool failed = buddy_ != nullptr && (Style() & UDS_SETBUDDYINT) != 0 && !ReadBuddy();
      return MakeLong(static_cast<WORD>(position_), failed ? 1 : 0);
    }
    case UDM_GETPOS32: {
      const bool failed = buddy_ != nullptr && (Style() & UDS_SETBUDDYINT) != 0 && !ReadBuddy();
      if (lParam != 0) *reinterpret_cast<BOOL*>(lParam) = failed ? TRUE : FALSE;
      return position_;
    }
    default: return Window::Receive(message, wParam, lParam);
  }
}

bool UpDownControl::InRange(INT value) const {
  return value >= std::min(minimum_, maximum_) && value <= std::max(minimum_, maximum_);
}

INT UpDownControl::Clamp(INT value) const {
  // std::clamp needs its lower bound first, which minimum_ is not in the default range of 100 down
  // to 0.
  return std::clamp(value, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
}

void UpDownControl::SetPosition(INT value) {
  position_ = Clamp(value);
  Invalidate();
  WriteBuddy();
}

void UpDownControl::WriteBuddy() {
  const Window* buddy = Manager().Find(buddy_);
  if (buddy == nullptr || (Style() & UDS_SETBUDDYINT) == 0) return;
  const WString text = Digits(position_, (Style() & UDS_NOTHOUSANDS) == 0);
  // Equal text is not sent again. WM_SETTEXT would put an edit's caret back to the start and send
  // EN_CHANGE, and a parent that sets the position in answer could go round without end.
  if (buddy->Text() == text) return;
  Manager().Dispatch(buddy_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Separators are skipped wherever they stand, so 1,234 reads as 1234. A failure leaves position_
// as it was.
bool UpDownControl::ReadBuddy() {
  const Window* buddy = Manager().Find(buddy_);
  if (buddy == nullptr) return false;
  std::string digits;
  for (WCHAR c : buddy->Text()) {
    if (c == kThousandsSeparator) continue;
    if (c > 0x7F) return false;
    digits += static_cast<char>(c);
  }
  const std::size_t sign = !digits.empty() && digits[0] == '-' ? 1 : 0;
  // At least one digit must follow the sign. Ten characters at most reach std::stoll, so it cannot
  // overflow, and the range is tested before the value is narrowed to INT.
  if (digits.size() == sign || digits.size() > 10 || digits.find_first_not_of("0123456789", sign) != std::string::npos)
    return false;
  const long long value = std::stoll(digits);
  if (value < std::min(minimum_, maximum_) || value > std::max(minimum_, maximum_)) return false;
  position_ = static_cast<INT>(value);
  return true;
}

void UpDownControl::Step(INT delta) {
  WindowManager::Scope scope(Manager());
  // A number typed into the buddy counts as the starting point: with 5 stored and 7 typed, the up
  // arrow leads to 8.
  if (buddy_ != nullptr && (Style() & UDS_SETBUDDYINT) != 0) ReadBuddy();
  // The up arrow moves towards the maximum, wherever that lies.
  const INT step = maximum_ >= minimum_ ? delta : -delta;
  NMUPDOWN notice{};
  notice.hdr.code = UDN_DELTAPOS;
  notice.iPos = position_;
  notice.iDelta = step;
  if (NotifyParent(notice.hdr) == 0) {
    // position_ is read after the notice, so a position the handler set itself is the one stepped
    // from.
    INT next = position_ + step;
    if (!InRange(next))
      next = (Style() & UDS_WRAP) != 0
                 ? (next > std::max(minimum_, maximum_) ? std::min(minimum_, maximum_) : std::max(minimum_, maximum_))
                 : Clamp(next);
    // In a range of 0 to 10, a step up from 10 wraps to 0 with UDS_WRAP; without it the position
    // stays 10 and the buddy is not rewritten.
    if (next != position_) SetPosition(next);
  }
  // Sent even when the parent refused the step or the position stayed the same.
  Manager().Dispatch(ParentHandle(), WM_VSCROLL, MakeWParam(SB_THUMBPOSITION, static_cast<WORD>(position_)),
                     reinterpret_cast<LPARAM>(Handle()));
}

}  // namespace zl::posix::ui
