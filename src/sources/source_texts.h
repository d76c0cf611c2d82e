// The messages and box titles of the source manager windows, byte for byte as the user sees
// them.
#pragma once

#include <QString>

#include "text/gbk_literal.h"

namespace dq::sources {

using namespace dq::literals;

// The titles are QStrings used as box titles, while the messages below are GBK Text shown as the
// box body.
inline const QString kFriendlyTip = QStringLiteral("友情提示");
inline const QString kDeleteTitle = QStringLiteral("删除提示");
inline const QString kInformationTitle = QStringLiteral("信息：");
inline const QString kSucceededTitle = QStringLiteral("成功");
inline const QString kFailedTitle = QStringLiteral("失败");

// Each message is returned by reference from a function rather than stored in a variable, the same
// way throughout this file.
inline const Text& NothingToModifyMessage() { return "您还没有选择要修改的数据呢！"_gbk; }
inline const Text& NothingToDeleteMessage() { return "您还没有选择要删除的数据呢！"_gbk; }
inline const Text& ReallyDeleteMessage() { return "您真的要删除选中的数据吗？"_gbk; }
inline const Text& DeletedMessage() { return "删除成功"_gbk; }
inline const Text& NotDeletedMessage() { return "删除失败"_gbk; }
inline const Text& NoKeywordMessage() { return "您还没有输入查询关键字呢！"_gbk; }
inline const Text& AddedMessage() { return "添加成功"_gbk; }
inline const Text& NotAddedMessage() { return "添加失败"_gbk; }
inline const Text& ModifiedMessage() { return "修改成功"_gbk; }
inline const Text& NotModifiedMessage() { return "修改失败"_gbk; }

// The repair window of a built-in source (信息源修复).
inline const Text& RepairWithoutAddressMessage() { return "还没有填写网址呢！"_gbk; }
// Tells the user that news preview, one-click generation and the source check all read the source
// through the saved repair.
inline const Text& RepairSavedMessage() {
    return "修复已保存：新闻预览、一键生成和信息源检测都按它读取"_gbk;
}
// Each name ending in Prefix ends in a full-width colon; the caller appends a reason converted
// from UTF-8.
inline const Text& RepairNotSavedPrefix() { return "修复没有保存："_gbk; }
inline const Text& RestoredMessage() { return "已恢复内置信息源"_gbk; }
inline const Text& NotRestoredPrefix() { return "没有恢复内置："_gbk; }
// Shown before the repair window opens, when the repair file cannot be read.
inline const Text& RepairsUnreadablePrefix() { return "信息源修复文件读不了，修复无法保存："_gbk; }

}  // namespace dq::sources
