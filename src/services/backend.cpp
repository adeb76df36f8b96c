/*
 * Keeps sign-in, accounts, saved data and gift codes in local files, behind the interfaces of an
 * online service. Login turns a custom id into a player number, held in player_, and that number
 * picks the folder for the later reads and writes. Reads and function calls go through Serve,
 * which checks the connection and the login first; UpdateUserData does its own checks because it
 * writes before it answers.
 */
#include "services/backend.h"

#include <fmt/format.h>

#include <algorithm>

namespace dunholt {
namespace {

const ServiceName kSignIn("signin");
const ServiceName kBackend("backend");

constexpr std::string_view kAccountsFile = "backend/accounts.json";
constexpr std::string_view kGiftCodesFile = "backend/gift_codes.json";
constexpr std::string_view kUsedCodesKey = "UsedGiftCodes";

class LocalSignIn final : public SignInService {
 public:
  LocalSignIn() : SignInService(kSignIn) {}

  void Activate() override { isActive_ = true; }

  void Authenticate(const Tracked& owner,
                    std::function<void(const std::optional<PlatformUser>&)> done) override {
    Answer(owner, [this, done = std::move(done)] {
      const PlatformUser user{Services::Setting("account_name", "Player"),
                              Services::Setting("account_id")};
      // Judged when the answer runs, so an Activate that comes after the request but before the
      // answer still counts.
      const bool signsIn = isActive_ && Mode() == ServiceMode::Ok && !user.id.empty();
      done(signsIn ? std::optional(user) : std::nullopt);
    });
  }

 private:
  bool isActive_ = false;
};

// FNV-1a, so that the accounts file does not hold the credentials as they stand.
std::string Digest(std::string_view text) {
  // The digests are the keys of the accounts file, so a change to this function would cut existing
  // players off from their accounts. The product wraps at 64 bits, and unsigned bytes keep
  // characters above 127 from being sign-extended.
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3u;
  return fmt::format("{:016x}", hash);
}

Json Verdict(bool success, const char* message) {
  return Json::Object({{"success", success}, {"message", message}});
}

class LocalBackend final : public BackendService {
 public:
  LocalBackend() : BackendService(kBackend) {}

  void Login(const Tracked& owner, std::string customId, Done done) override {
    Answer(owner, [this, customId = std::move(customId), done = std::move(done)] {
      done(IsReachable() ? OpenAccount(customId) : BackendAnswer{"the server cannot be reached"});
    });
  }

  void ReadUserData(const Tracked& owner, std::string key, Done done) override {
    Serve(owner, std::move(done), [this, key = std::move(key)] {
      const std::optional<std::string> value = ReadProfileFile(DataFile(key));
      // The stored text comes back as one JSON string, not parsed. A file that does not exist
      // gives null without an error.
      return value ? Json(*value) : Json();
    });
  }

  void UpdateUserData(const Tracked& owner, std::string_view key, std::string_view value,
                      Done done) override {
    // The tests run before the write, so nothing is stored without a login, when player_ is 0.
    const bool stored = player_ > 0 && IsReachable() && WriteProfileFile(DataFile(key), value);
    if (Mode() == ServiceMode::Stall) return;  // lost on the way
    Answer(owner, [stored, done = std::move(done)] { done({stored ? "" : "not stored"}); });
  }

  void CallFunction(const Tracked& owner, std::string name, Json parameter, Done done) override {
    Serve(owner, std::move(done), [this, name = std::move(name), parameter = std::move(parameter)] {
      // An unknown function name gives a null value, not an error.
      return name == "RedeemGiftCode" ? RedeemGiftCode(parameter["GiftCode"].AsText()) : Json();
    });
  }

 private:
  bool IsReachable() const {
    return Services::IsOnline() && !IsFailing() && Mode() != ServiceMode::Stall;
  }

  void Serve(const Tracked& owner, Done done, std::function<Json()> work) {
    Answer(owner, [this, done = std::move(done), work = std::move(work)] {
      if (!IsReachable()) return done({"the server cannot be reached"});
      if (player_ == 0) return done({"not logged in"});
      // In the Empty mode the work is not run at all, so a gift code is not used up by it.
      done({"", Mode() == ServiceMode::Empty ? Json() : work()});
    });
  }

  static Json ReadJson(const std::filesystem::path& name) {
    // A missing file and text that does not parse both give null.
    return Json::Parse(ReadProfileFile(name).value_or("")).value_or(Json());
  }

  // Players are numbered, so nothing that a player supplies becomes part of a path.
  BackendAnswer OpenAccount(const std::string& customId) {
    Json accounts = ReadJson(kAccountsFile);
    // The title is part of the digest, so the same custom id under another title is another
    // account.
    const std::string digest = Digest(titleId + "/" + customId);
    if (accounts[digest].AsInt() <= 0) {
      // Numbers start at 1, which leaves 0 for "not logged in". With two accounts in the file, the
      // next becomes 3 and its id "player-3".
      accounts.Set(digest, accounts.Keys().size() + 1);
      // On a failed write player_ keeps its old value, so an earlier login stays in force.
      if (!WriteProfileFile(kAccountsFile, accounts.Pretty())) return {"no account could be made"};
    }
    player_ = accounts[digest].AsInt();
    return {"", fmt::format("player-{}", player_)};
  }

  std::filesystem::path DataFile(std::string_view key) const {
    return fmt::format("backend/player-{}/{}.json", player_, key);
  }

  // Each code pays a player once.
  Json RedeemGiftCode(const std::string& code) const {
    const Json reward = ReadJson(kGiftCodesFile)[code];
    if (reward.IsNull()) return Verdict(false, "invalidCode");
    Json used = ReadJson(DataFile(kUsedCodesKey));
    if (std::ranges::count(used.Items(), Json(code)) > 0) return Verdict(false, "codeUsed");
    used.Push(code);
    // The code is marked as used before the reward is given. If that cannot be saved the answer is
    // null, since a reward given now could be claimed again.
    if (!WriteProfileFile(DataFile(kUsedCodesKey), used.Dump())) return {};
    Json verdict = Verdict(true, "success");
    verdict.Set("reward", reward);
    return verdict;
  }

  int player_ = 0;
};

}  // namespace

SignInService& SignInService::Instance() { return World::Use<LocalSignIn>(); }

BackendService& BackendService::Instance() { return World::Use<LocalBackend>(); }

}  // namespace dunholt
