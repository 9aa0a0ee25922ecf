// Tables of what an edit's filter keeps of a typed or pasted text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/text_filter.h"
#include "test_text.h"

namespace zl::testing {

struct FilterCase {
  const char* typed;  // UTF-8
  const char* kept;
  std::size_t rejected;
};

template <typename Filter>
void ExpectFiltered(Filter&& filter, std::initializer_list<FilterCase> cases) {
  for (const FilterCase& c : cases) {
    const FilteredText result = filter(W(c.typed));
    EXPECT_EQ(U8(result.kept), c.kept) << c.typed;
    EXPECT_EQ(result.rejected, c.rejected) << c.typed;
  }
}

}  // namespace zl::testing
