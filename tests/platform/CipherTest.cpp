/*
 * Checks enciphering, signing and Base64 decoding against fixed results, and that damaged input
 * yields an empty result.
 */
#include "platform/crypto/Cipher.h"

#include <gtest/gtest.h>

namespace orlivane {
namespace {

constexpr std::string_view kKey = "Orlivane";

TEST(Cipher, AgreesWithAnotherImplementation) {
    // openssl enc -des-cbc -K 4f726c6976616e65 -iv 4f726c6976616e65 | base64
    const std::pair<std::string, std::string> cases[] = {
        {"id\tname\n1\t별\n", "e6t6LX6CdGJHijfDtfFLew=="},
        {"12345678", "au/RA82a68UnYfkLC8Ln2w=="}, // a whole block of padding
    };
    for (const auto& [plain, base64] : cases) {
        const std::string enciphered = DecodeBase64(base64).value();
        EXPECT_EQ(Encipher(plain, kKey), enciphered);
        EXPECT_EQ(Decipher(enciphered, kKey), plain);
    }
}

TEST(Cipher, RefusesAWrongKeyOrACutFile) {
    const std::string enciphered = Encipher("twenty bytes of text", kKey);
    EXPECT_FALSE(Decipher(enciphered, "Veska123"));
    // Twenty bytes are padded to 24, three blocks of eight. Lengths 0, 7 and 23 are not a positive
    // number of whole blocks; 16 is, but lacks the block that ends in the padding.
    for (const std::size_t length : {0, 7, 16, 23})
        EXPECT_FALSE(Decipher(enciphered.substr(0, length), kKey)) << length;
}

TEST(Cipher, SignsAsRfc4231Says) {
    EXPECT_EQ(Sign("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Cipher, Base64SkipsWhiteSpaceAndRefusesAllElse) {
    EXPECT_EQ(DecodeBase64("T3Js aXZh\r\nbmU=\n"), "Orlivane");
    // In turn: an incomplete last group, a foreign character, padding before data, and padding
    // alone.
    for (const char* text : {"T3Jsa", "T3J*", "T=3J", "===="})
        EXPECT_FALSE(DecodeBase64(text)) << text;
}

} // namespace
} // namespace orlivane
