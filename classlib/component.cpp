#include "component.h"
#include <windows.h>
#include <algorithm>
#include <map>
#include "formdesc.h"
#include "uiconsts.h"

namespace {
std::map<std::string, TComponentFactory>& ComponentClasses() {
  static std::map<std::string, TComponentFactory> classes;
  return classes;
}
}  // namespace

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    c->owner_ = nullptr;
    delete c;
  }
  if (owner_) owner_->Remove(this);
}

void TComponent::Remove(TComponent* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) components_.erase(it);
  // An owner with no components left holds no list either (the application object outlives
  // the memory monitor's report).
  if (components_.empty()) std::vector<TComponent*>().swap(components_);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (_stricmp(c->Name.c_str(), name.c_str()) == 0) return c;
  return nullptr;
}

bool TComponent::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Tag") Tag = v.AsInt();
  else return false;
  return true;
}

void RaiseBadReference(const std::string& property, const std::string& name) {
  throw EFormValueError(Format(UiText::FaultNoComponent, name.c_str()), property);
}

void RegisterComponentClass(const std::string& className, TComponentFactory factory) {
  ComponentClasses()[className] = factory;
}

TComponent* CreateComponentOfClass(const std::string& className, TComponent* owner) {
  auto it = ComponentClasses().find(className);
  return it == ComponentClasses().end() ? nullptr : it->second(owner);
}
