#include "skin/IOS7ApplicationSkin.h"

#include "platform/Device.h"

#include <cstdlib>

namespace velk {
namespace {

constexpr int statusBarHeight = 40;

/// `os` reads like "iPhone OS 7.0.4".
bool drawsUnderStatusBar(const QString &os)
{
    const QStringList words = os.toLower().split(' ');
    return (words[0].contains("iphone") || words[0].contains("ipad"))
           && std::strtol(qPrintable(words.value(2)), nullptr, 10) >= 7;
}

} // namespace

IOS7ApplicationSkin::IOS7ApplicationSkin(QQuickItem *parent)
    : QQuickItem(parent), m_inset(drawsUnderStatusBar(Device::current().os) ? statusBarHeight : 0)
{}

} // namespace velk
