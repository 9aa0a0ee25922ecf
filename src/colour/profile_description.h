// The description of an ICC profile, as the profile lists show it: the text of its 'desc'
// tag, which version 2 profiles hold as ASCII text and version 4 profiles as
// multi-language Unicode records.
#pragma once

#include <span>

#include "interface/win_types.h"

namespace zl {

inline constexpr std::size_t kDescriptionUnits = 256;

// The text of a 'desc' tag's element: a textDescriptionType's ASCII part up to its first
// NUL, or a multiLocalizedUnicodeType's record for Chinese (China), else English, else the
// first. Never reads past the element; at most 255 units; empty when the element holds no
// readable text.
WString DescriptionFromElement(std::span<const BYTE> element);

// The description of a profile by its bare name (in the colour directory) or path, read
// through the colour port; when it is empty, the profile's file name stands for it.
WString ProfileDescription(const WCHAR* nameOrPath);

}  // namespace zl
