// A PPD's model (ppd_model.h) as plain text, so that a build without a PPD reader can get
// the same features from a build that has one. The form, one record a line, UTF-8:
//
//   zl-ppd-model 1
//   colour-device yes|no
//   default-resolution 600dpi            (absent when the PPD gives none)
//   feature KEYWORD UI DEFAULT NAME      (UI: boolean, pick-one or pick-many;
//   installable KEYWORD UI DEFAULT NAME   DEFAULT: the index of the default choice)
//   choice KEYWORD NAME                  (the choices of the feature above, in order)
//
// NAME is the rest of the line. A backslash, a control character, and in KEYWORD and the
// resolution also a space, are written as \xHH, so any byte string survives the trip.
#pragma once

#include <string>
#include <string_view>

#include "ppd/ppd_model.h"

namespace zl::host {

std::string PpdModelText(const PpdModel& model);

// Reads the form back; anything else throws a HostError naming source and the line.
PpdModel ParsePpdModelText(std::string_view text, const std::string& source);

// A name for a PPD's model file that follows from the PPD's bytes alone (FNV-1a, 64 bits,
// in hexadecimal, with the extension ".zlppd"): a copy of the PPD under another name or in
// another folder finds the same model, an edited PPD none.
std::string PpdModelFileName(std::string_view ppdBytes);

}  // namespace zl::host
