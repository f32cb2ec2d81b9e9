/*
 * Damages copies of the built-in package and checks that the game names the reason it cannot use
 * them. `PackageCopy` makes a folder of links, and its methods replace single files with or
 * without telling the manifest, which decides whether the file check or a later loading step has
 * to notice. The start screen tests run the loader on such a copy inside the test process, while
 * the package check runs `orvane-drive` on the folder as a separate program and reads its exit
 * status and output.
 */
#include <unistd.h>

#include <filesystem>

#include "config/map/LevelPointsData.h"
#include "framework/storage/BytesToObjectUtil.h"
#include "host/content/Settings.h"
#include "host/content/Template.h"
#include "host/device/Device.h"
#include "host/device/Digest.h"
#include "host/device/Files.h"
#include "host/engine/Application.h"
#include "host/scene/Scene.h"
#include "host/ui/Text.h"
#include "startup/ContentHost.h"
#include "startup/DynRes.h"
#include "support/StartScreenTest.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The same size, other bytes from `from` on.
std::string Garbled(std::string text, size_t from = 0, size_t step = 97) {
  // A `from` of 0 means the middle of the text. With 1000 bytes and the default step, the bytes at
  // 500, 597, 694, 791, 888 and 985 are inverted. An inverted byte always differs from the old
  // one, so the size stays and the digest changes.
  for (size_t at = from > 0 ? from : text.size() / 2; at < text.size(); at += step)
    text[at] = static_cast<char>(~text[at]);
  return text;
}

// A copy of the built-in package beside the program, whose files are links to the real ones until changed.
// Its manifest is there under its own name, for the loader, and under the built-in one, as an update.
class PackageCopy {
 public:
  PackageCopy() : m_Folder(Package::BuiltInFolder(name)), m_Manifest(nlohmann::json::parse(ManifestText())) {
    fs::create_directory(m_Folder);
    // Links keep a copy cheap: no file's contents are duplicated until a method writes to that
    // name.
    for (const auto& file : m_Manifest["files"]) {
      const std::string fileName = file["name"];
      fs::create_symlink(Package::BuiltInFolder(kDefaultPackageName) + "/" + fileName,
                         m_Folder + "/" + fileName);
    }
    WriteManifest();
  }
  // `remove_all` deletes the links themselves and does not follow them, so the built-in files
  // stay.
  ~PackageCopy() { fs::remove_all(m_Folder); }

  // As a copy that broke off, which the manifest does not know.
  void CutShort(const std::string& fileName) {
    const std::string text = ContentHost::BuiltInText(fileName);
    Write(fileName, text.substr(0, text.size() / 2));
  }

  void Remove(const std::string& fileName) { fs::remove(m_Folder + "/" + fileName); }

  // Other bytes of the same size, which the manifest does not know.
  void Garble(const std::string& fileName) { Write(fileName, Garbled(ContentHost::BuiltInText(fileName))); }

  // A second entry under the name, for other bytes.
  void NameTwice(const std::string& fileName, const std::string& otherText) {
    // The new entry is added to the manifest alone; the file in the folder stays as it was, and so
    // does the first entry.
    m_Manifest["files"].push_back(
        {{"name", fileName}, {"size", otherText.size()}, {"sha256", Digest::Sha256(otherText)}});
    WriteManifest();
  }

  // As a build would have made it.
  void Replace(const std::string& fileName, const std::string& text) {
    // Size and digest in the manifest follow the new text, so the file check has nothing to object
    // to and a refusal has to come from the contents.
    Write(fileName, text);
    for (auto& file : m_Manifest["files"]) {
      if (file["name"] != fileName) continue;
      file["size"] = text.size();
      file["sha256"] = Digest::Sha256(text);
    }
    WriteManifest();
  }

  // The process id keeps test programs that run at the same time apart. Within one process the
  // name is the same for every copy, so one copy has to be destroyed before the next is made. It
  // must stay declared before `m_Folder`, whose initialiser uses it.
  const std::string name = "Damaged" + std::to_string(getpid());
  const std::string& Folder() const { return m_Folder; }

 private:
  static std::string ManifestText() {
    return ContentHost::BuiltInText(
        Package::ManifestFileName(kDefaultPackageName, ContentHost::BuiltInVersion()));
  }

  void Write(const std::string& fileName, const std::string& text) {
    // The link has to go first: writing through it would change the built-in file itself, for this
    // test and all later ones.
    fs::remove(m_Folder + "/" + fileName);
    Files::WriteText(m_Folder + "/" + fileName, text);
  }

  void WriteManifest() {
    const std::string version = m_Manifest["version"];
    // Both names get the same version and the same manifest text, so the two views of the folder
    // cannot drift apart.
    for (const std::string_view packageName : {std::string_view(name), kDefaultPackageName}) {
      Files::WriteText(m_Folder + "/" + Package::VersionFileName(packageName), version);
      Files::WriteText(m_Folder + "/" + Package::ManifestFileName(packageName, version), m_Manifest.dump());
    }
  }

  std::string m_Folder;
  nlohmann::json m_Manifest;
};

std::string WithComponentRenamed() {
  std::string gameCore = ContentHost::BuiltInText("GameCore.json");
  // 16 is the length of the name with its two quotes. If the name is no longer in the file, `find`
  // gives `npos` and `replace` throws, so the test fails instead of running on an unchanged file.
  return gameCore.replace(gameCore.find("\"SoundComponent\""), 16, "\"SoundPlayer\"");
}

std::string WithBindingMisspelt() {
  std::string form = ContentHost::BuiltInText("LoadingForm.json");
  return form.replace(form.find("\"startButton\""), 13, "\"startButon\"");
}

struct Damage {
  const char* name;
  void (*damage)(PackageCopy& copy);
  // A part of the message that the player has to see.
  const char* reason;
};

class DamagedPackageTest : public StartScreenTest, public testing::WithParamInterface<Damage> {
 protected:
  // Left empty because the test has to damage its copy before it starts the driver itself.
  void SetUp() override {}
  // Looked up anew at each call, so it may be used only once the scene with its `DynRes` has been
  // instantiated.
  static DynRes& Loader() { return *Scene::Get().Root().GetInChildren<DynRes>(); }
};

// Never a frozen title: the game says why it cannot start, and its button quits.
TEST_P(DamagedPackageTest, ShowsWhyItCannotStartAndQuits) {
  PackageCopy copy;
  GetParam().damage(copy);
  driver.emplace(Driver::Options{.saves = saves.path, .launch = false});
  // The screen's own template is included and just the package name is set on top: for process
  // 4242 the loader is told to open `Damaged4242`.
  Template("Scene", R"({"include": "LoadingScreen", "DynRes": {"PackageName": ")" + copy.name + R"("}})")
      .Instantiate();
  driver->RunUntil([] { return Loader().IsShowingStartError(); }, "the error screen");
  EXPECT_THAT(Loader().errorText->GetText(), testing::HasSubstr(GetParam().reason));
  EXPECT_FALSE(Loader().progressBar->IsActiveSelf());

  driver->Run("run 1\ntap DynRes.quitButton");
  EXPECT_TRUE(Application::IsQuitting());
}

// The damage picks the message: a file cut short has another size and is reported with "has", a
// garbled one keeps its size and fails on its digest, and a replaced one matches the manifest and
// fails when its contents are used. The names become test names, so they must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Copies, DamagedPackageTest,
    testing::Values(
        Damage{"TableCutShort",
               [](PackageCopy& copy) { copy.CutShort("gamemaindata_tbgamenumericaldata.json"); },
               "gamemaindata_tbgamenumericaldata.json' has"},
        Damage{"TemplateCutShort", [](PackageCopy& copy) { copy.CutShort("LobbyForm.json"); },
               "LobbyForm.json' has"},
        Damage{"SoundMissing", [](PackageCopy& copy) { copy.Remove("sound_1.ogg"); },
               "'sound_1.ogg' is missing"},
        Damage{"ImageCutShort", [](PackageCopy& copy) { copy.CutShort("AtlasLobby_0.png"); },
               "AtlasLobby_0.png' has"},
        Damage{"ImageGarbled", [](PackageCopy& copy) { copy.Garble("AtlasUI_0.png"); },
               "'AtlasUI_0.png' is not the file that the manifest names"},
        Damage{"MalformedTable",
               [](PackageCopy& copy) { copy.Replace("sound_tbsounddata.json", R"([{"id": "one"}])"); },
               "table 'sound_tbsounddata' cannot be loaded"},
        Damage{"NoLevel", [](PackageCopy& copy) { copy.Replace("orvanelevel_tblevelsdata.json", "[]"); },
               "the level table has no level"},
        Damage{"MisspeltBinding",
               [](PackageCopy& copy) { copy.Replace("LoadingForm.json", WithBindingMisspelt()); },
               "there is no field 'startButon'"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

using SettingsTest = StartScreenTest;

TEST_F(SettingsTest, AddressesComeFromTheBuiltInPackageWhateverIsMounted) {
  PackageCopy copy;
  auto settings = nlohmann::json::parse(ContentHost::BuiltInText("Settings.json"));
  settings["accountHost"] = "http://127.0.0.1:9";
  copy.Replace("Settings.json", settings.dump());
  Content::Get().Mount(Package::Open(copy.Folder(), copy.name));
  // Shows that the copy really is mounted. Without this line the next one would also pass if
  // `Mount` had no effect.
  EXPECT_EQ(Content::LoadNow<TextAsset>("Settings")->text, settings.dump());
  EXPECT_EQ(Settings::Address("accountHost", "/account"), "");
}

// Content that loads, but lacks a row that the game reads by position or id: each table that is read so
// emptied in turn, a level that names a missing make-up, and one whose map is missing.
struct BadFile {
  std::string file, text, reason;
};

std::string WithFirstLevel(const char* key, const nlohmann::json& value) {
  auto levels = nlohmann::json::parse(ContentHost::BuiltInText("orvanelevel_tblevelsdata.json"));
  // Just the first row changes, and the rest of the table stays as built, so the refusal can be
  // traced to this one value.
  levels[0][key] = value;
  return levels.dump();
}

// Past the editor's limits, which hold for an update's maps too.
std::string MapWithTooManyTracks() {
  using Vector3 = SplinePoint::Vector3;
  const auto point = [](float x) {
    return std::make_shared<SplinePoint>(
        SplinePoint{Vector3::From({x, 0, 0}), Vector3::From({}), Vector3::From({})});
  };
  // 33 tracks, one more than the 32 that the expected message allows, each with a piece from x = 0
  // to x = 1.
  const LevelPointsData map{.level = 1, .Paths = std::vector<PathData>(33, {{{point(0), point(1)}}})};
  const Bytes bytes = BytesToObjectUtil::ObjectToBytes(map);
  // Copied as a range, so zero bytes inside the map do not end the string.
  return {bytes.begin(), bytes.end()};
}

std::vector<BadFile> UnplayableTables() {
  std::vector<BadFile> all = {
      {"orvanelevel_tblevelsdata.json", WithFirstLevel("path_Ball_id", {999}),
       "level 1: there is no ball make-up 999"},
      {"orvanelevel_tblevelsdata.json", WithFirstLevel("map_name", 999), "level 1: "},
      {"orvanelevel_tblevelsdata.json", WithFirstLevel("LevelStyle", "Nowhere"), "level 1: "},
      {"LevelPointData_1.bytes", MapWithTooManyTracks(), "the map has more than 32 tracks"},
      {"orvanelevel_tblevelsdata.json", WithFirstLevel("id", 999), "row 0 of the level table has the id 999"},
  };
  const std::pair<const char*, const char*> emptied[] = {
      {"levelkeydata_tblevelkey.json", "the chest table has no row"},
      {"collecttask_tbcollecttaskdata.json", "the collection task table has no row"},
      {"varyballleveldata_tbbombleveldata.json", "upgrade table has no row"},
      {"varyballleveldata_tbpauseleveldata.json", "upgrade table has no row"},
      {"varyballleveldata_tbslowdownleveldata.json", "upgrade table has no row"},
      {"varyballleveldata_tbturnbackleveldata.json", "upgrade table has no row"},
      {"shopdata_tbgiftpackdata.json", "the gift pack table has no row 0"},
      {"sound_tbsounddata.json", "the sound table has no row 0"},
      {"orvanelevel_tbpathballdata.json", "ball make-up"},
      {"orvanelevel_tblevelsdata.json", "the level table has no level"},
  };
  // `[]` is well-formed JSON with no rows, so the table itself loads and the refusal has to come
  // from whoever needs a row.
  for (const auto& [file, reason] : emptied) all.push_back({file, "[]", reason});
  return all;
}

// Whether the check passes, and what it says.
std::pair<bool, std::string> Check(const PackageCopy& copy) {
  // Error output is merged into the pipe, so the reason is found whichever stream it is printed
  // to.
  const std::string command =
      Device::ProgramFolder() + "/orvane-drive --check-package " + copy.Folder() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {false, "the check could not be run"};
  std::string output;
  for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);) output += buffer;
  // The output has been read to its end before `pclose` waits for the program; closing earlier
  // could break off its writing. The result is 0 only for a normal exit with status 0.
  return {pclose(pipe) == 0, output};
}

void ExpectRefused(const BadFile& bad) {
  // A new copy for each case, so that damages do not add up.
  PackageCopy copy;
  copy.Replace(bad.file, bad.text);
  const auto [starts, output] = Check(copy);
  EXPECT_FALSE(starts) << bad.file;
  EXPECT_THAT(output, testing::HasSubstr(bad.reason)) << bad.file;
}

// What the publishing tool asks before it writes an update.
TEST(PackageCheckTest, TheGameRefusesWhatItsLoaderWouldRefuse) {
  auto settings = nlohmann::json::parse(ContentHost::BuiltInText("Settings.json"));
  settings["accountHost"] = "http://127.0.0.1:9";
  std::string lobby = ContentHost::BuiltInText("LobbyForm.json");
  lobby.replace(lobby.find(R"("include": "SignPlate")"), 22, R"("include": "NoSuchPlate")");
  // These texts go in through `Replace`, with matching size and digest. The garbled picture and
  // sound therefore pass the file check, and decoding them has to fail.
  std::vector<BadFile> cases = {
      {"Settings.json", settings.dump(), "changes the program's settings"},
      {"GameCore.json", WithComponentRenamed(), "there is no component 'SoundPlayer'"},
      {"sound_tbsounddata.json", "[{",
       "the tables cannot be loaded: table 'sound_tbsounddata' cannot be loaded: "},
      {"sound_tbsounddata.json", R"([{"id": "one"}])", "the value at [0].id is malformed"},
      // Each of these is first read long after the start screen.
      {"LobbyForm.json", lobby, "NoSuchPlate"},
      {"AtlasLobby_0.png", Garbled(ContentHost::BuiltInText("AtlasLobby_0.png")),
       "the pictures cannot be loaded: Cannot read the picture"},
      {"sound_1.ogg", Garbled(ContentHost::BuiltInText("sound_1.ogg"), 60, 7),
       "the sounds cannot be loaded: 'sound_1'"},
      {"LevelPointData_9.bytes", "no map", "the levels cannot be loaded: level "},
  };
  // An untouched copy has to pass first; otherwise the refusals below could come from the copying
  // and not from the damage.
  EXPECT_EQ(Check(PackageCopy()), std::pair(true, std::string("The game starts on this package.\n")));
  std::ranges::copy(UnplayableTables(), std::back_inserter(cases));
  for (const BadFile& bad : cases) ExpectRefused(bad);
  {
    // The block ends this copy's life before the next one is made in the same folder.
    PackageCopy copy;
    copy.NameTwice("Settings.json", settings.dump());
    EXPECT_THAT(Check(copy),
                testing::Pair(false, testing::HasSubstr("names the file 'Settings.json' twice")));
  }
  PackageCopy copy;
  copy.CutShort("AtlasUI_0.png");
  EXPECT_THAT(Check(copy), testing::Pair(false, testing::HasSubstr("'AtlasUI_0.png' has")));
  // Garbling starts again from the built-in file, not from the half left by the cut, so the size
  // is right this time and the digest alone is wrong.
  copy.Garble("AtlasUI_0.png");
  EXPECT_THAT(Check(copy), testing::Pair(false, testing::HasSubstr("'AtlasUI_0.png' is not the file")));
}

}  // namespace
}  // namespace orvane
