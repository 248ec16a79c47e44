#pragma once

#include <concepts>

namespace Korvane {

// How a spreadsheet row type says which of its members the sheet fills.
//
// A row type lists each member once, by its column name and member pointer, in a static
// function (a function body, unlike a static data member, may name the class's members):
//
//   struct MinigameConfigData {
//       int level = 0;
//       std::string targetElementId;
//       static auto SheetFields() {
//           return std::make_tuple(Korvane::SheetField{"level", &MinigameConfigData::level},
//               Korvane::SheetField{"targetElementId", &MinigameConfigData::targetElementId});
//       }
//   };
//
// A sheet row arrives as a JSON object of strings. Each listed member takes the value of
// the member of the same name: strings as they are, integers and floating point numbers
// parsed from the whole cell (surrounding spaces allowed), bools from true/false/1/0 in any
// case. JSON numbers and bools are accepted as well, so hand-edited caches still read.
// Columns the type does not list are ignored; listed members with no cell keep their
// default value. A cell that does not parse fails the whole read: a half-read table must
// never replace a good one.
template <class Row, class Member>
struct SheetField {
    const char* name;
    Member Row::*member;
};

template <class Row, class Member>
SheetField(const char*, Member Row::*) -> SheetField<Row, Member>;

template <class T>
concept SheetRow = std::default_initializable<T> && requires {
    T::SheetFields();
};

}  // namespace Korvane
