// A save of the overlay store killed at any moment: a child process saves a full catalog
// over and over, alternating two generations of every value, and is killed (SIGKILL) at
// random moments until 1,000 saves have completed. After each kill the ConfigIni must load
// whole, every key holding the one generation or the other, never a mix, and the next save
// leaves no temporary file of the killed ones beside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/private_devmode.h"
#include "core/wide_text.h"
#include "overlay/overlay_catalog.h"
#include "platform/platform.h"
#include "test_printer.h"
#include "test_text.h"

namespace zl {
namespace {

using testing::U8;
using testing::W;

constexpr int kSaves = 1000;

// A document context on a ConfigIni, with the catalog as the last load left it.
struct Store {
  explicit Store(const WString& file) : path(file) {
    devmode.currentOverlays[0] = kNoOverlay;
    sheet.pOEMDM = &devmode;
    context.sheetParameters = &sheet;
    context.configIniPath = path.data();
  }
  ~Store() { ReleaseOverlayCatalog(context); }

  WString path;
  PrivateDevmode devmode{};
  OEMUIPSPARAM sheet{};
  DocumentContext context{};
};

std::string Text(const WCHAR* text, std::size_t units) { return U8(WString(text, BoundedLength(text, units))); }

// Every value of a full catalog in generation g ('A' or 'B').
void FillGeneration(DocumentContext& context, char g) {
  LoadOverlayCatalog(context);
  OverlayCatalog& catalog = *context.overlayCatalog;
  for (std::size_t i = 0; i < kMaxFormNameHistory; ++i)
    CopyTruncated(catalog.history[i], kOverlayNameUnits, W(std::string(1, g) + "h" + std::to_string(i)));
  catalog.historyCount = kMaxFormNameHistory;
  for (std::size_t j = 0; j < kMaxOverlayDefinitions; ++j) {
    auto* definition = new OverlayDefinition{};
    CopyTruncated(definition->name, kOverlayNameUnits, W(std::string(1, g) + "o" + std::to_string(j)));
    definition->pageMode = g == 'A' ? kCustomPages : kOddPages;
    CopyTruncated(definition->customPages, kCustomPagesUnits, W(g == 'A' ? "1-3" : "5,7"));
    definition->formCount = g == 'A' ? 3 : 2;
    for (std::size_t k = 0; k < definition->formCount; ++k)
      CopyTruncated(definition->formNames[k], kOverlayNameUnits, W(std::string(1, g) + "f" + std::to_string(k)));
    delete context.overlayDefinitions[j];
    context.overlayDefinitions[j] = definition;
  }
  catalog.definedCount = kMaxOverlayDefinitions;
}

// Saves generations A and B by turns, one byte down the pipe after each save, until killed.
[[noreturn]] void SaveForever(const WString& file, int pipe) {
  Store a(file), b(file);
  FillGeneration(a.context, 'A');
  FillGeneration(b.context, 'B');
  for (bool first = true;; first = !first) {
    if (!SaveOverlayCatalog(first ? a.context : b.context)) _exit(2);
    const char done = 1;
    if (write(pipe, &done, 1) != 1) _exit(3);
  }
}

// The generation of every value the file gives back: 'A', 'B', or '?' for a mix or a hole.
char LoadedGeneration(const WString& file) {
  Store store(file);
  if (!LoadOverlayCatalog(store.context)) return '?';
  const OverlayCatalog& catalog = *store.context.overlayCatalog;
  if (catalog.definedCount != kMaxOverlayDefinitions || catalog.historyCount != kMaxFormNameHistory) return '?';
  const char g = Text(catalog.history[0], kOverlayNameUnits).front();
  for (std::size_t i = 0; i < kMaxFormNameHistory; ++i)
    if (Text(catalog.history[i], kOverlayNameUnits) != std::string(1, g) + "h" + std::to_string(i)) return '?';
  for (std::size_t j = 0; j < kMaxOverlayDefinitions; ++j) {
    const OverlayDefinition& definition = *store.context.overlayDefinitions[j];
    const bool isA = g == 'A';
    if (Text(definition.name, kOverlayNameUnits) != std::string(1, g) + "o" + std::to_string(j) ||
        definition.pageMode != (isA ? kCustomPages : kOddPages) ||
        Text(definition.customPages, kCustomPagesUnits) != (isA ? "1-3" : "5,7") ||
        definition.formCount != (isA ? 3 : 2))
      return '?';
    for (std::size_t k = 0; k < definition.formCount; ++k)
      if (Text(definition.formNames[k], kOverlayNameUnits) != std::string(1, g) + "f" + std::to_string(k)) return '?';
  }
  return g;
}

// A child process saving by turns until it is killed; Kill answers how many saves it
// completed.
class SavingChild {
 public:
  explicit SavingChild(const WString& file) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      close(fds[0]);
      SaveForever(file, fds[1]);
    }
    close(fds[1]);
    done_ = fds[0];
  }
  SavingChild(const SavingChild&) = delete;
  SavingChild& operator=(const SavingChild&) = delete;
  ~SavingChild() {
    if (pid_ > 0) Kill();
  }

  // Blocks until the child has completed its first save.
  void WaitForFirstSave() {
    char byte = 0;
    if (read(done_, &byte, 1) == 1) ++saves_;
  }

  int Kill() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself with " << WEXITSTATUS(status);
    char done[4096];
    for (ssize_t got; (got = read(done_, done, sizeof done)) > 0;) saves_ += static_cast<int>(got);
    close(done_);
    return saves_;
  }

 private:
  pid_t pid_ = -1;
  int done_ = -1;
  int saves_ = 0;
};

// The time from a saving child's start to its first completed save on this build and
// machine. The kills are drawn from a few times that span, so that they land at random
// moments of the saves however fast or slow saving is here (a sanitizer build on a busy
// machine saves many times slower than a release build).
std::chrono::microseconds FirstSaveSpan(const WString& file) {
  const auto start = std::chrono::steady_clock::now();
  SavingChild child(file);
  child.WaitForFirstSave();
  const auto span = std::chrono::steady_clock::now() - start;
  child.Kill();
  return std::chrono::duration_cast<std::chrono::microseconds>(span);
}

TEST(OverlayCrashTest, AKilledSaveLeavesTheOldOrTheNewCatalogWhole) {
  testing::TestStore scratch;
  std::filesystem::create_directories(scratch.Scratch());
  const WString file = W((scratch.Scratch() / "ZL.INI").string());
  std::mt19937 random(20261215);
  std::uniform_int_distribution<long long> delayMicroseconds(0, 3 * FirstSaveSpan(file).count());
  int saves = 0;
  int kills = 0;
  while (saves < kSaves) {
    SavingChild child(file);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    saves += child.Kill();
    ++kills;
    if (std::filesystem::exists(scratch.Scratch() / "ZL.INI")) {
      const char generation = LoadedGeneration(file);
      ASSERT_TRUE(generation == 'A' || generation == 'B') << "after kill " << kills << " and " << saves << " saves";
    }
  }
  EXPECT_GE(kills, 2);
  // The temporary files of the killed saves go with the next save.
  {
    Store store(file);
    FillGeneration(store.context, 'A');
    ASSERT_TRUE(SaveOverlayCatalog(store.context));
  }
  for (const auto& entry : std::filesystem::directory_iterator(scratch.Scratch()))
    EXPECT_EQ(entry.path().filename(), "ZL.INI") << "left beside the ConfigIni";
}

}  // namespace
}  // namespace zl
