// What is known of a class at run time: its name and, for some, how to make an object of it.
#pragma once

#include <memory>

namespace velm {

class CObject;

struct CRuntimeClass {
    const char* Name;
    std::unique_ptr<CObject> (*CreateObject)() = nullptr;
};

class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

    virtual const CRuntimeClass& GetRuntimeClass() const {
        static constexpr CRuntimeClass kObjectClass{"CObject"};
        return kObjectClass;
    }
};

// For the CreateObject field.
template <typename Class>
std::unique_ptr<CObject> MakeObject() {
    return std::make_unique<Class>();
}

// Null when the class cannot be created, or is not a Base.
template <typename Base>
std::unique_ptr<Base> CreateObjectOf(const CRuntimeClass& runtimeClass) {
    if (runtimeClass.CreateObject == nullptr) return nullptr;
    std::unique_ptr<CObject> object = runtimeClass.CreateObject();
    if (dynamic_cast<Base*>(object.get()) == nullptr) return nullptr;
    return std::unique_ptr<Base>(static_cast<Base*>(object.release()));
}

}  // namespace velm
