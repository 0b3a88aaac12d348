// Components: objects with an owner that frees them, a name, and published properties that a
// form description sets through one virtual operation, SetProperty. A component class becomes
// known to descriptions by one line right after the class, in its header:
//
//   inline const TRegisteredClass<TAppExec> AppExecClass("TAppExec");
//
// The line registers the class when the program's static objects are made, so it is known in
// every program that includes the header. (In the class's source file it would register only
// when something else pulls that object file out of its static library, so a component that a
// program uses only through a description would stay unknown.)
#pragma once
#include <string>
#include <vector>
#include "events.h"
#include "object.h"

struct FormValue;

class TComponent : public TObject {
public:
  explicit TComponent(TComponent* owner = nullptr);
  ~TComponent() override;  // frees the owned components, last first

  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // The owned component of that name (case ignored), nullptr when there is none.
  virtual TComponent* FindComponent(const std::string& name) const;
  std::string Name;
  int Tag = 0;

  // Sets one published property or event from a form description; false when the class has no
  // property of that name. A value the property cannot take raises EFormValueError.
  virtual bool SetProperty(const std::string& name, const FormValue& value);
  // After the whole description is loaded: names of other components of root are resolved here.
  virtual void ResolveReferences(TComponent* root) {}

private:
  void Insert(TComponent* c) { components_.push_back(c); }
  void Remove(TComponent* c);
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

// The component of root that a reference property names, of class T; an EFormValueError that
// names the property when root has none.
[[noreturn]] void RaiseBadReference(const std::string& property, const std::string& name);
template <class T>
T* ResolveReference(TComponent* root, const std::string& property, const std::string& name) {
  if (auto* found = dynamic_cast<T*>(root->FindComponent(name))) return found;
  RaiseBadReference(property, name);
}

// The classes that descriptions can make, by name.
using TComponentFactory = TComponent* (*)(TComponent* owner);
void RegisterComponentClass(const std::string& className, TComponentFactory factory);
// A new component of that class owned by owner; nullptr when no class of that name is known.
TComponent* CreateComponentOfClass(const std::string& className, TComponent* owner);

template <class T>
class TRegisteredClass {
public:
  explicit TRegisteredClass(const char* className) {
    RegisterComponentClass(className, [](TComponent* owner) -> TComponent* { return new T(owner); });
  }
};
