/*
 * Finds the text for a Windows error code by scanning a small constant table, with an empty string
 * for a code not listed.
 */
#include "posix/ui/error_texts.h"

#include <utility>

namespace zl::posix::ui {
namespace {

// The scan needs no sorting, and the first entry for a code wins. Texts are returned unchanged, so
// a new entry must bring its own line break.
constexpr std::pair<DWORD, const WCHAR*> kTexts[] = {
    {0, u"操作成功完成。\r\n"},
    {2, u"系统找不到指定的文件。\r\n"},
    {3, u"系统找不到指定的路径。\r\n"},
    {5, u"拒绝访问。\r\n"},
    {6, u"句柄无效。\r\n"},
    {8, u"存储空间不足，无法处理此命令。\r\n"},
    {31, u"连到系统上的设备没有发挥作用。\r\n"},
    {50, u"不支持该请求。\r\n"},
    {87, u"参数错误。\r\n"},
    {112, u"磁盘空间不足。\r\n"},
    {122, u"传递给系统调用的数据区域太小。\r\n"},
    {126, u"找不到指定的模块。\r\n"},
    {127, u"找不到指定的程序。\r\n"},
    {206, u"文件名或扩展名太长。\r\n"},
    {1400, u"无效的窗口句柄。\r\n"},
    {1797, u"打印机驱动程序未知。\r\n"},
    {1801, u"打印机名无效。\r\n"},
    {1812, u"指定的映像文件不包含资源部分。\r\n"},
    {1814, u"找不到指定的资源名称。\r\n"},
    {2011, u"指定的颜色配置文件无效。\r\n"},
    {2012, u"找不到指定的标记。\r\n"},
    {2017, u"指定的颜色空间无效。\r\n"},
};

}  // namespace

WString SystemErrorText(DWORD error) {
  for (const auto& [code, text] : kTexts)
    if (code == error) return text;
  return {};
}

}  // namespace zl::posix::ui
