// The memo of measured chat texts.
#include "pages/chat/text_measures.h"

#include "draw/emoji_markup.h"
#include "draw/text.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <memory>
#include <vector>

namespace kelvora::pages {

namespace {

// Past this many remembered boxes the memo starts again (a screen needs a few dozen; a
// transcript of ten thousand items fits).
constexpr qsizetype kMaxEntries = 32768;

struct Key {
    QString text;
    int set = 0; // the emoji set whose tags become placeholders (its size tells the sets apart)
    // The faces by address. A remembered box also keeps weak references to them: a box whose
    // face has gone is not used, since a new face may have taken the address.
    const resources::FontFace* regular = nullptr;
    const resources::FontFace* bold = nullptr;
    const std::vector<resources::FontFamily>* fallbacks = nullptr;
    qreal emSize = 0;
    draw::FontStyle style = draw::FontStyle::Regular;
    draw::StringFormat format;
    draw::RectF layout;

    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.set, key.regular, key.bold, key.fallbacks, key.emSize,
                      static_cast<int>(key.style), key.format.flags, static_cast<int>(key.format.alignment),
                      static_cast<int>(key.format.lineAlignment), static_cast<int>(key.format.trimming), key.layout.x,
                      key.layout.y, key.layout.width, key.layout.height);
}

struct Measured {
    draw::RectF box;
    std::weak_ptr<resources::FontFace> regular;
    std::weak_ptr<resources::FontFace> bold;
    bool hasBold = false;

    bool facesAlive() const { return !regular.expired() && (!hasBold || !bold.expired()); }
};

class Memo {
public:
    draw::RectF measure(const QString& text, draw::EmojiSet set, const draw::Font& font, const draw::StringFormat& format,
                        const draw::RectF& layout)
    {
        const resources::FontFamily* family = font.family;
        const Key key{text,
                      draw::emojiSetSize(set),
                      family ? family->regular.get() : nullptr,
                      family ? family->bold.get() : nullptr,
                      font.fallbacks,
                      font.emSize,
                      font.style,
                      format,
                      layout};
        {
            QMutexLocker lock(&mutex_);
            const auto it = boxes_.constFind(key);
            if (it != boxes_.constEnd() && it->facesAlive())
                return it->box;
        }
        // Measured outside the lock: another thread may measure the same text meanwhile, to
        // the same answer.
        Measured measured;
        measured.box = draw::measureText(draw::stripEmojiTags(text, set), font, format, layout).bounds;
        if (family) {
            measured.regular = family->regular;
            measured.bold = family->bold;
            measured.hasBold = family->bold != nullptr;
        }
        QMutexLocker lock(&mutex_);
        if (boxes_.size() >= kMaxEntries)
            boxes_.clear();
        boxes_.insert(key, measured);
        return measured.box;
    }

private:
    QMutex mutex_;
    QHash<Key, Measured> boxes_;
};

} // namespace

draw::RectF measureChatText(const QString& text, draw::EmojiSet set, const draw::Font& font,
                            const draw::StringFormat& format, const draw::RectF& layout)
{
    static Memo memo;
    return memo.measure(text, set, font, format, layout);
}

} // namespace kelvora::pages
