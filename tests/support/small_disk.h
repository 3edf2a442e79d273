#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace qb {

// A file system of `bytes` of its own, in memory, mounted on a fresh folder that only this process and its children
// see. Root ignores permission bits, so this is how a test gets a folder that is truly full or read-only. Where the
// machine does not allow mounting, IsMounted is false and the folder is an ordinary one.
class SmallDisk {
 public:
  explicit SmallDisk(size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    isMounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount("quellbrook", folder.path.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (isMounted) umount2(folder.path.c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return isMounted; }
  const std::filesystem::path& Path() const { return folder.path; }

  // Takes every byte that is left but `leaving`, until Free.
  void Fill(size_t leaving = 0) const {
    const std::filesystem::path filler = Path() / "filler";
    {
      std::ofstream stream(filler, std::ios::binary | std::ios::app);
      const std::string block(4096, 'f');
      while (stream.write(block.data(), block.size()).flush()) {
      }
    }
    const auto size = std::filesystem::file_size(filler);
    std::filesystem::resize_file(filler, size > leaving ? size - leaving : 0);
  }
  void Free() const { std::filesystem::remove(Path() / "filler"); }

  // Fails while a file there is open for writing.
  bool MakeReadOnly() const { return mount(nullptr, Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
  bool MakeWritable() const { return mount(nullptr, Path().c_str(), nullptr, MS_REMOUNT, nullptr) == 0; }

 private:
  TempFolder folder;
  bool isMounted = false;
};

}  // namespace qb
