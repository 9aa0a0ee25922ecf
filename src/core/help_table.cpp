/*
 * Holds the constant table that links control ids to help contexts and checks its shape while
 * compiling. The pairs are handed out as a flat run of 32-bit words with no length beside it, so a
 * reader can find the end only by the (0, 0) pair. The assertions cover the record's layout, the
 * terminator's place and the repeated id 1249. An edit that breaks one of these stops the build,
 * but a wrong help context passes unnoticed.
 */
#include "core/help_table.h"

#include <type_traits>

#include "resources/resource_ids.h"

namespace zl {

// Eight bytes leave no room for padding. A gap between or after the two members would shift every
// later word, and a reader stepping through the table would take padding for an id.
static_assert(sizeof(HelpPair) == 2 * sizeof(std::uint32_t), "HelpPair must be two DWORDs");
// Standard layout puts controlId at the very start of the record and helpContextId after it, which
// is the order a reader of the flat words relies on.
static_assert(std::is_standard_layout<HelpPair>::value, "HelpPair must be a plain record");

// Stored order. A run a-b (noted at the end of its line) stands for every id from a to b,
// each with the same help context. Controls are named as in the templates; the numbers left
// are ids no template of this module holds, kept because the help file is bound to them.
// clang-format off
constexpr HelpPair kHelpTable[kHelpTableSize] = {
    {IDOK, 3},
    {IDCANCEL, 4},
    {IDC_DEFAULTS, 1},
    {IDC_QUALITY_GROUP, 817},
    {IDC_QUALITY_PREVIEW, 801}, {IDC_QUALITY_FINE, 801}, {IDC_QUALITY_NORMAL, 801}, {IDC_QUALITY_FAST, 801},  // 1501-1504
    {IDC_STAPLE_LABEL, 809}, {IDC_STAPLE, 809},  // 1528-1529
    {IDC_BLACK_NORMAL_SCREEN, 815},
    {IDC_JOB_TYPE_NORMAL, 804}, {IDC_JOB_TYPE_PROOF, 804}, {IDC_JOB_TYPE_SECURE, 804}, {IDC_JOB_TYPE_STORE, 804},  // 1508-1511
    {IDC_JOB_PIN_BUTTON, 805},
    {IDC_JOB_TYPE_GROUP, 819},
    {1542, 806},
    {IDC_COPIES_LABEL, 806}, {IDC_COPIES_EDIT, 806}, {IDC_COPIES_SPIN, 806},  // 1513-1515
    {IDC_COPIES_RUN_LAST, 806},
    {IDC_COLLATE, 807},
    {IDC_OUTPUT_BIN_LABEL, 808}, {IDC_OUTPUT_BIN, 808},  // 1526-1527
    {IDC_ZOOM_GROUP, 810}, {1531, 810}, {IDC_ZOOM_EDIT, 810}, {IDC_ZOOM_SPIN, 810}, {IDC_ZOOM_RANGE, 810},  // 1530-1534
    {1536, 812},
    {IDC_JOB_OPTIONS_RUN_LAST, 820},
    {IDC_TONER_SAVE, 802},
    {IDC_JOB_ADVANCED_BUTTON, 814},
    {IDC_WATERMARK, 811},
    {1549, 830},
    {1567, 830},
    {1560, 830},
    {1568, 830},
    {1565, 830},
    {1562, 830},
    {1566, 830},
    {1563, 830}, {1564, 830},  // 1563-1564
    {1548, 825},
    {IDC_SPECIAL_GROUP, 1206},
    {IDC_MIRROR, 1201},
    {1552, 1202},
    {1554, 1208}, {1555, 1208},  // 1554-1555
    {IDC_MIRROR_ICON, 1201},
    {IDC_JOB_SPOOL, 1204},
    {IDC_MAINTENANCE, 1203},
    {1558, 1209},
    {1249, 1301},  // 1249, first of two
    {IDC_COLOR_CONTROL_LABEL, 1301}, {IDC_COLOR_CONTROL, 1301},  // 1201-1202
    {IDC_SEPARATION_LABEL, 1353}, {IDC_SEPARATION, 1353},  // 1303-1304
    {IDC_OVERPRINT, 1352},
    {1305, 1355},
    {IDC_TARGET_COLOR_LABEL, 1303}, {IDC_TARGET_COLOR, 1303},  // 1210-1211
    {IDC_OTHER_GROUP, 1354},
    {IDC_TONE_LABEL, 1302}, {IDC_TONE, 1302},  // 1212-1213
    {IDC_ALWAYS_PRINTER_HT, 1351},
    {1249, 1400}, {IDC_COLOR_MODE0_RUN_FIRST, 1400}, {1251, 1400}, {1252, 1400},  // 1249-1252: 1249 again
    {IDC_BLACK_GROUP, 1401}, {IDC_BLACK_AUTO, 1401},  // 1253-1254
    {IDC_BLACK_PURE, 1401},
    {IDC_BLACK_COMPOSITE, 1401},
    {IDC_USER_SETTINGS, 1403}, {IDC_USER_SETTING_LIST, 1403},  // 1267-1268
    {IDC_COLOR_SETTINGS_GROUP, 1402},
    {IDC_COLOR_MODE_GROUP, 1306},
    {IDC_RENDER_STYLE, 1402},
    {IDC_CONVERSION_GROUP, 1451}, {IDC_RENDER_DICT, 1451},  // 1280-1281
    {IDC_ICC_GROUP, 1606},
    {IDC_ICC_NAME_LABEL, 1601},
    {IDC_ICC_NAME, 1601},
    {IDC_ICC_COMMENT, 1605},
    {IDC_ICC_NEW, 1602},
    {IDC_ICC_EDIT, 1603},
    {IDC_ICC_DELETE, 1604},
    {IDC_COLOR_PREVIEW, 1305},
    {IDC_COLOR_ADVANCED, 1354},
    {IDC_PROFILE_GROUP, 1701}, {IDC_INPUT_PROFILE_LABEL, 1701},  // 1371-1372
    {IDC_OUTPUT_PROFILE_LABEL, 1703},
    {1374, 1701},
    {IDC_INPUT_PROFILE, 1701},
    {1375, 1703},
    {IDC_OUTPUT_PROFILE, 1703},
    {IDC_INPUT_BROWSE, 1702},
    {IDC_OUTPUT_BROWSE, 1704},
    {IDC_SETTING_NAME_LABEL, 1707}, {IDC_SETTING_NAME, 1707},  // 1378-1379
    {1380, 1708}, {1381, 1708},  // 1380-1381
    {1382, 1709},
    {IDC_INTENT_GROUP, 1705}, {IDC_INTENT_PERCEPTUAL, 1705}, {IDC_INTENT_SATURATION, 1705}, {IDC_INTENT_RELATIVE, 1705}, {IDC_INTENT_ABSOLUTE, 1705},  // 1383-1387
    {1388, 1706},
    {IDC_COMMENT_GROUP, 1706},
    {IDC_COMMENT, 1706},
    {IDC_JOB_NAME_GROUP, 904},
    {IDC_JOB_NAME_LABEL, 901}, {IDC_JOB_NAME_EDIT, 901},  // 1005-1006
    {IDC_REQUEST_JOB_NAME, 902},
    {IDC_PIN_EDIT, 903}, {IDC_PIN_HINT, 903}, {IDC_PIN_LABEL, 903},  // 1008-1010
    {IDC_OVERLAY_OPTION, 1101},
    {IDC_CURRENT_OVERLAYS_LABEL, 1102}, {IDC_CURRENT_OVERLAYS, 1102}, {IDC_CURRENT_OVERLAYS_MAX, 1102}, {IDC_OVERLAY_ADD, 1102}, {IDC_OVERLAY_REMOVE, 1102},  // 1051-1061
    {IDC_DEFINED_OVERLAYS_LABEL, 1102}, {IDC_DEFINED_OVERLAYS, 1102}, {IDC_DEFINED_OVERLAYS_MAX, 1102}, {IDC_OVERLAY_NEW, 1102}, {IDC_OVERLAY_EDIT, 1102},
    {IDC_OVERLAY_DELETE, 1102},
    {IDC_OVERLAY_NAME_LABEL, 1102}, {IDC_OVERLAY_NAME, 1102}, {IDC_PRINT_RANGE_LABEL, 1102}, {IDC_PRINT_RANGE, 1102}, {IDC_CUSTOM_PAGES_LABEL, 1102},  // 1100-1114
    {IDC_CUSTOM_PAGES, 1102}, {IDC_CUSTOM_PAGES_HINT, 1102}, {IDC_FORM_GROUP, 1102}, {IDC_FORM_NAME_LABEL, 1102}, {IDC_FORM_NAME, 1102},
    {IDC_FORM_ADD, 1102}, {IDC_FORM_RENAME, 1102}, {IDC_FORMS_LABEL, 1102}, {IDC_FORMS, 1102}, {IDC_FORM_DELETE, 1102},
    {1401, 1001},
    {1402, 1003},
    {1403, 1002},
    {1404, 1004},
    {1437, 1005},
    {1448, 1007},
    {1436, 1006},
    {1400, 1021},
    {1411, 1021},
    {1412, 1022}, {1413, 1022}, {1414, 1022},  // 1412-1414
    {1415, 1023}, {1416, 1023}, {1417, 1023},  // 1415-1417
    {1445, 1023}, {1446, 1023}, {1447, 1023},  // 1445-1447
    {1419, 1025},
    {1418, 1024},
    {1430, 1027},
    {1443, 1027},
    {1421, 1027},
    {1431, 1027}, {1432, 1027},  // 1431-1432
    {1422, 1027},
    {1433, 1027}, {1434, 1027},  // 1433-1434
    {1444, 1027},
    {1438, 1026}, {1439, 1026}, {1440, 1026}, {1441, 1026}, {1442, 1026},  // 1438-1442
    {1450, 1051}, {1451, 1051}, {1452, 1051},  // 1450-1452
    {1453, 1052}, {1454, 1052}, {1455, 1052},  // 1453-1455
    {1456, 1053}, {1457, 1053}, {1458, 1053},  // 1456-1458
    {0, 0},
};
// clang-format on

namespace {

// Walks the whole table, terminator included, and adds one for each entry with this id. Being
// constexpr, it can run inside the assertion below, which also needs the table's values to be
// constant expressions.
constexpr std::size_t CountOf(std::uint32_t controlId) {
  std::size_t n = 0;
  for (const HelpPair& p : kHelpTable) {
    n += p.controlId == controlId ? 1 : 0;
  }
  return n;
}

// Checks both halves of every entry before the last, so a row such as {1536, 0} fails as surely as
// a full (0, 0) pair. An early zero pair would hide all the rows behind it from a reader that
// stops at the terminator.
constexpr bool OnlyLastIsTerminator() {
  // Comparing i + 1 with the size stops at index 189, one short of the terminator at index 190.
  for (std::size_t i = 0; i + 1 < kHelpTableSize; ++i) {
    if (kHelpTable[i].controlId == 0 || kHelpTable[i].helpContextId == 0) {
      return false;
    }
  }
  return kHelpTable[kHelpTableSize - 1].controlId == 0 && kHelpTable[kHelpTableSize - 1].helpContextId == 0;
}

}  // namespace

// The array takes its length from kHelpTableSize, so this ties that constant to kHelpPairCount.
// Adding a row means raising kHelpPairCount as well, or the initialiser has too many entries to
// compile.
static_assert(sizeof(kHelpTable) / sizeof(kHelpTable[0]) == kHelpPairCount + 1, "190 pairs and the terminator");
// This also catches a row removed without lowering kHelpPairCount: the array's unfilled tail is
// zeroed, so index 189 would hold a second (0, 0) pair.
static_assert(OnlyLastIsTerminator(), "exactly one (0, 0) pair, at the end");
// The two entries carry different contexts, 1301 and then 1400, so they are not a duplicate to
// tidy away. A search from the front meets 1301 first.
static_assert(CountOf(1249) == 2, "control 1249 stands twice");

// Word 2 * i is the control id of pair i and word 2 * i + 1 its help context: the first two words
// are IDOK and 3, the last two, at 380 and 381, are zero. The table has static storage, so the
// pointer stays good while the module is loaded and the caller frees nothing.
const std::uint32_t* HelpTableWords() noexcept { return &kHelpTable[0].controlId; }

}  // namespace zl
