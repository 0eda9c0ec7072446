// The one source of "now": injectable so that tests and the CLI can fix the time.
#pragma once

#include <QDateTime>

namespace kelvora::core {

class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time.
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime when) : when_(std::move(when)) {}
    QDateTime now() const override { return when_; }
    void set(QDateTime when) { when_ = std::move(when); }

private:
    QDateTime when_;
};

} // namespace kelvora::core
