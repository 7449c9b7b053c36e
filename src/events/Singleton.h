#pragma once

#include <QCoreApplication>

#include <stdexcept>

namespace velk {

/// The base of a class with one instance per process, made on first use and destroyed with the
/// QCoreApplication. List it as the first base, so that a second construction fails before it builds
/// anything.
template <class T>
class Singleton
{
public:
    Q_DISABLE_COPY_MOVE(Singleton)

    /// The instance; `arguments` are for its constructor, should it not exist yet.
    template <class... Arguments>
    static T &getInstance(Arguments &&...arguments)
    {
        if (!s_instance) {
            new T(std::forward<Arguments>(arguments)...);
            qAddPostRoutine(destroyInstance);
        }
        return *static_cast<T *>(s_instance);
    }

    static void destroyInstance() { delete static_cast<T *>(s_instance); }

protected:
    Singleton()
    {
        if (s_instance)
            throw std::logic_error("Singleton... use getInstance()");
        s_instance = this;
    }

    ~Singleton() { s_instance = nullptr; }

private:
    static inline Singleton *s_instance = nullptr;
};

} // namespace velk
