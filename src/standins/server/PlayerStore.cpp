/*
 * Keeps each account as a row with a random salt and a SHA-256 digest of salt and password.
 * `SignUp` draws both tokens and hands the password out once; `LogIn` hashes the password it is
 * given with the salt of the row and compares the digests. Writes pass through `Require`, which
 * turns a false result into an exception.
 */
#include "standins/server/PlayerStore.h"

#include <array>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace VeskGame::Server {
namespace {

// Sixteen bytes become 32 hex digits, as the `02x` format applies to each joined byte. A failed
// draw throws, because the array would otherwise serve as a token of zeros.
std::string RandomToken() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw Sql::Error(Sql::Error::Cause::System, "the system gives no random numbers");
    }
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// A password is 128 random bits, so a slow hash would make guessing it no more hopeless.
std::string HashOf(const std::string& salt, const std::string& password) {
    // Salts from `RandomToken` have a fixed length of 32, so the two can be joined without a
    // separator.
    const std::string salted = salt + password;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// The sizes are compared first because `CRYPTO_memcmp` reads the same number of bytes from both
// sides.
bool EqualInConstantTime(const std::string& left, const std::string& right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

void Require(bool isWritten) {
    if (!isWritten) {
        throw Sql::Error(Sql::Error::Cause::System, "the players' database cannot be written");
    }
}

}  // namespace

PlayerStore::PlayerStore(const Path& file) : database(file, Sql::OpenFlags::ReadWriteCreate) {
    Require(database.CreateTable<Player>());
}

PlayerStore::Credentials PlayerStore::SignUp() {
    const std::string password = RandomToken();
    Player player{.Salt = RandomToken()};
    player.PasswordHash = HashOf(player.Salt, password);
    // Has to precede the return: the id is assigned by the insert and is 0 until then.
    Require(database.Insert(player));
    return {player.Id, password};
}

std::optional<Player> PlayerStore::LogIn(const Credentials& credentials) {
    auto player = database.Table<Player>().Where(&Player::Id, credentials.accountId).First();
    if (player && EqualInConstantTime(player->PasswordHash, HashOf(player->Salt, credentials.password))) {
        return player;
    }
    return std::nullopt;
}

void PlayerStore::Save(const Player& player) {
    Require(database.Update(player));
}

std::vector<Player> PlayerStore::Ranked() {
    // The unique id as the last key makes the order total, so players with equal scores keep their
    // ranks from one call to the next.
    return database.Table<Player>()
        .Where(&Player::IsRanked, 1)
        .OrderByDescending(&Player::Star)
        .OrderByDescending(&Player::PassedLevel)
        .OrderByDescending(&Player::Charm)
        .OrderBy(&Player::Id)
        .All();
}

}  // namespace VeskGame::Server
