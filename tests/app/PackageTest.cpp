#include "host/audio/Audio.h"
#include "host/draw/Sprite.h"
#include "support/EngineTest.h"

namespace orvane {
namespace {

TEST(PackageTest, EveryAssetLoadsAndEveryTemplateInstantiates) {
  Driver driver({});
  driver.RunSeconds(3);
  const auto package = Content::Get().MountedPackage();
  for (const std::string& address : package->AddressesOfType("sprite")) Content::LoadNow<Sprite>(address);
  for (const std::string& address : package->AddressesOfType("sound")) Content::LoadNow<AudioClip>(address);

  // Hidden, because most templates only run once their opener has given them their arguments.
  SceneObject* shelf = SceneObject::Create("Shelf");
  shelf->SetActive(false);
  for (const std::string& address : package->AddressesOfType("template")) {
    if (address == "GameCore") continue;  // The running game is its one instance.
    EXPECT_NO_THROW({
      Content::LoadNow<Template>(address)->Instantiate(shelf)->Destroy();
      driver.Run("run 0");
    }) << address;
  }
}

}  // namespace
}  // namespace orvane
