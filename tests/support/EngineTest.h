#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "host/content/Template.h"
#include "host/ui/Canvas.h"

namespace orvane {

// A test that runs on the whole host, with the content package but without the game.
class EngineTest : public testing::Test {
 protected:
  static SceneObject* Build(std::string_view json, SceneObject* parent = nullptr) {
    return Template("Test", json).Instantiate(parent);
  }
  // Builds a list of objects on a screen canvas of their own.
  static SceneObject* BuildUi(const std::string& children) {
    SceneObject* canvas = SceneObject::Create("Screen");
    canvas->Add<ScreenCanvas>();
    return Build(R"({"anchor": "stretch", "children": [)" + children + "]}", canvas);
  }

  template <class T>
  T& Get(std::string_view target) const {
    return *Handle<T>(driver.Find(target).Get<T>());
  }

  Driver driver{{.launch = false}};
};

}  // namespace orvane
