// A tiny HTTP/1.1 server on 127.0.0.1 for the network tests: each request gets the next
// scripted answer (status and body, or silence). It runs on its own thread, so the code
// under test may block the test's thread in its own event loop.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <deque>
#include <memory>

namespace kelvora::test {

struct ScriptedAnswer {
    int status = 200;
    QByteArray body;
    bool silent = false;        // read the request and never answer
    bool announceLength = true; // without Content-Length the body ends when the connection closes

    static ScriptedAnswer ok(const QByteArray& body) { return {200, body}; }
    static ScriptedAnswer empty() { return {200, {}}; }
    static ScriptedAnswer notFound() { return {404, "not here"}; }
    static ScriptedAnswer never() { return {200, {}, true}; }
};

class ScriptedHttpServer {
public:
    explicit ScriptedHttpServer(std::deque<ScriptedAnswer> answers) : answers_(std::move(answers))
    {
        thread_.start();
        server_ = new QTcpServer;
        server_->moveToThread(&thread_);
        QMetaObject::invokeMethod(
            server_,
            [this] {
                QObject::connect(server_, &QTcpServer::newConnection, server_, [this] {
                    while (QTcpSocket* socket = server_->nextPendingConnection())
                        serve(socket);
                });
                server_->listen(QHostAddress::LocalHost, 0);
                port_ = server_->serverPort();
            },
            Qt::BlockingQueuedConnection);
    }

    ~ScriptedHttpServer()
    {
        // The sockets are the server's children and go with it, on the server's thread.
        QMetaObject::invokeMethod(
            server_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    bool listening() const { return port_ != 0; }
    QUrl url(const QString& path = QStringLiteral("/file")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
    }
    int requestCount() const
    {
        QMutexLocker lock(&mutex_);
        return requests_;
    }

private:
    ScriptedAnswer nextAnswer()
    {
        QMutexLocker lock(&mutex_);
        ++requests_;
        if (answers_.empty())
            return {503, "unscripted request"};
        ScriptedAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    void serve(QTcpSocket* socket)
    {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            request->clear();
            const ScriptedAnswer answer = nextAnswer();
            if (answer.silent)
                return;
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\n";
            if (answer.announceLength)
                reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            reply += "Connection: close\r\n\r\n" + answer.body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

    QThread thread_;
    QTcpServer* server_ = nullptr; // lives on thread_
    quint16 port_ = 0;
    mutable QMutex mutex_;
    std::deque<ScriptedAnswer> answers_;
    int requests_ = 0;
};

} // namespace kelvora::test
