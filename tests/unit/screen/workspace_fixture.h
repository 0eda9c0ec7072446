// Shared by the workspace, pipeline, page-switch, scene and export tests: a workspace over an
// archive of solid pieces with a fixed clock and seed, and pages whose renderer a test
// supplies for the length of one test.
#pragma once

#include "core/clock.h"
#include "resources/resource_archive.h"
#include "screen/page_table.h"
#include "screen/workspace.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <memory>
#include <utility>
#include <vector>

namespace kelvora::screen::fixture {

inline QByteArray solidPng(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

inline QByteArray archiveOf(const std::vector<std::pair<QString, QByteArray>>& entries)
{
    resources::ArchiveWriter writer;
    for (const auto& [name, bytes] : entries)
        writer.add(name, bytes);
    return writer.toBytes();
}

inline QDateTime fixedNow()
{
    return QDateTime(QDate(2024, 1, 5), QTime(9, 5, 0));
}

inline std::unique_ptr<Workspace> makeWorkspace(const QByteArray& archive = {})
{
    auto workspace = std::make_unique<Workspace>(std::make_unique<core::FixedClock>(fixedNow()), 1);
    if (!archive.isEmpty())
        workspace->loadPageArchive(archive);
    return workspace;
}

// Gives a page type other hooks for the lifetime of the object, then puts its own back.
class ScopedPageHooks {
public:
    ScopedPageHooks(int pageType, const PageHooks& hooks) : pageType_(pageType)
    {
        const PageInfo* info = pageInfo(pageType);
        saved_ = {info->renderer, info->setUp, info->clearLists};
        registerPage(pageType, hooks);
    }
    ~ScopedPageHooks() { registerPage(pageType_, saved_); }
    ScopedPageHooks(const ScopedPageHooks&) = delete;
    ScopedPageHooks& operator=(const ScopedPageHooks&) = delete;

private:
    int pageType_;
    PageHooks saved_;
};

// The raw premultiplied value of a pixel.
inline QRgb rawPixel(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

} // namespace kelvora::screen::fixture
