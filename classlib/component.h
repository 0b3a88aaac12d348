// Components: objects with an owner that frees them, and a name.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "object.h"

using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TObject {
public:
  explicit TComponent(TComponent* owner = nullptr);
  ~TComponent() override;  // frees the owned components, last first

  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  std::string Name;
  int Tag = 0;

private:
  void Insert(TComponent* c) { components_.push_back(c); }
  void Remove(TComponent* c);
  TComponent* owner_;
  std::vector<TComponent*> components_;
};
