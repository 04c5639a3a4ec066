#pragma once

// The plain singleton: created with its default constructor on first use, the same object afterwards.
template <typename T>
class Singleton {
public:
    static T* Instance() {
        static T instance;
        return &instance;
    }

protected:
    Singleton() = default;
};
