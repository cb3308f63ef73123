#pragma once

#include <memory>
#include <string>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace tide {

/// A fresh key and a certificate for it, valid for an hour, made up for one test.
struct Credentials {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};

    /// The certificate as a client is given it to trust.
    std::string Pem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(text.get(), certificate.get());
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(text.get(), &bytes);
        return {bytes, static_cast<std::size_t>(size)};
    }
};

namespace detail {

inline void AddExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

/// Signed by `issuer`, or by itself when there is none.
inline Credentials Certify(const char* commonName, const Credentials* issuer, bool isAuthority) {
    Credentials made;
    X509* certificate = made.certificate.get();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), isAuthority ? 1 : 2);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer->certificate.get() : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(signer));
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, made.key.get());
    if (isAuthority) {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else if (issuer) {
        AddExtension(certificate, signer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    AddExtension(certificate, signer, NID_subject_key_identifier, "hash");
    X509_sign(certificate, issuer ? issuer->key.get() : made.key.get(), EVP_sha256());
    return made;
}

}  // namespace detail

/// What a server shows when nobody vouches for it.
inline Credentials SelfSigned() {
    return detail::Certify("127.0.0.1", nullptr, false);
}

/// An authority that the test alone knows.
inline Credentials Authority() {
    return detail::Certify("Test authority", nullptr, true);
}

/// What a server on 127.0.0.1 shows when `authority` vouches for it.
inline Credentials SignedBy(const Credentials& authority) {
    return detail::Certify("127.0.0.1", &authority, false);
}

}  // namespace tide
