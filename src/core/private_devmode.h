// The plug-in's handling of its private DEVMODE extension (the record's layout is in
// interface/private_devmode.h).
#pragma once

#include "interface/private_devmode.h"

namespace zl {

// Answers the host's DevMode call: size, defaults, conversion and merge of the record.
HRESULT HandleDevMode(DWORD mode, OEMDMPARAM* param);

// The compression class of a model's "Compression" value (its second-lowest hex digit).
WORD CompressionClass(UINT compression);

// The conversion and validation steps of a merge.
void ConvertPrivateDevmode(const PrivateDevmode* in, PrivateDevmode* out);
void ValidatePrivateDevmode(PrivateDevmode* block);

}  // namespace zl
