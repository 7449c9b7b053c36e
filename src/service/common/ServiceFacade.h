#pragma once

#include "soap/CallToken.h"

#include <any>

namespace velk {

/// The base of a service's typed facade, which holds the behaviour of all its generated members.
///
/// A listener is known by its context: a listener adder changes nothing when the context already listens
/// for that type, and removeEventListener() undoes it.
class ServiceFacade : public EventDispatcher
{
protected:
    ServiceFacade() = default;
    ~ServiceFacade() = default;

    /// Makes the facade the first listener of a call.
    template <class Facade>
    std::shared_ptr<CallToken> track(std::shared_ptr<CallToken> token,
                                     void (Facade::*populateResults)(const ResultEvent &))
    {
        listenTo(*token, [facade = static_cast<Facade *>(this), populateResults](const ResultEvent &event) {
            (facade->*populateResults)(event);
        });
        return token;
    }

    /// Stores a result as the operation's last one, then dispatches its event.
    template <class TypedEvent, class Result>
    void publish(const ResultEvent &completion, Result &lastResult, const char *property)
    {
        TypedEvent event;
        convert(completion.result, event.result);
        event.headers = completion.headers;
        const QPointer<QObject> alive(&m_context); // a listener of the property may destroy the facade
        write(lastResult, event.result, property);
        if (alive)
            dispatchEvent(event);
    }

    /// The setter of an observable property.
    template <class T>
    void write(T &stored, T value, const char *property)
    {
        if (isIdentical(stored, value))
            return;
        std::swap(stored, value);
        if (isObserved())
            announce(property, value, stored);
    }

    template <class E>
    void addListener(const QString &type, const QObject *context, std::function<void(const E &)> listener)
    {
        if (!hasEventListener(type, context))
            addEventListener<E>(type, context, std::move(listener));
    }

    /// The record that a send member sends.
    template <class Request>
    static const Request &stored(const std::shared_ptr<Request> &request)
    {
        if (!request)
            throw std::logic_error("No request record has been set for this operation");
        return *request;
    }

private:
    void listenTo(CallToken &token, std::function<void(const ResultEvent &)> onResult);
    void throwFault(const FaultEvent &event);
    bool isObserved() const;
    void announce(const char *property, std::any oldValue, std::any newValue);

    // A value of another kind gives the empty value of the result's kind.
    static void convert(const Value &value, Value &result) { result = value; }
    static void convert(const Value &value, Text &result) { result = value.as<QString>(); }
    static void convert(const Value &value, Long &result) { result = value.as<qint64>().value_or(0); }
    static void convert(const Value &value, Number &result) { result = value.as<double>().value_or(0); }
    static void convert(const Value &value, bool &result) { result = value.as<bool>().value_or(false); }
    template <class T>
    static void convert(const Value &value, Ref<T> &result)
    {
        result = value.as<T>();
    }

    // An unset number is not-a-number, which equals nothing.
    static bool isIdentical(const Long &a, const Long &b) { return a && a == b; }
    static bool isIdentical(const Number &a, const Number &b) { return a && a == b; }
    static bool isIdentical(const auto &a, const auto &b) { return a == b; }

    QObject m_context; ///< Of the facade's listeners on tokens.
};

} // namespace velk
