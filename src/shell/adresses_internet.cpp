#include "shell/adresses_internet.h"

#include <cstdlib>
#include <limits>

#include "localisation/nombres.h"

namespace {

constexpr std::string_view caracteres_email = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr int port_maximal = std::numeric_limits<unsigned short>::max();

char minuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool non_reserve(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || est_chiffre(c) || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

Tproxy hote_et_port(std::string_view texte) {
  const auto deux_points = texte.find(':');
  if (deux_points == std::string_view::npos) return {};
  const auto port = lire_entier32(texte.substr(deux_points + 1));
  const bool port_valide = port && *port >= 0 && *port <= port_maximal;
  return {std::string(texte.substr(0, deux_points)), port_valide ? *port : 0};
}

// "scheme://user:password@host:port/path" gives "host:port".
std::string hote_de_variable(std::string_view valeur) {
  if (const auto schema = valeur.find("://"); schema != std::string_view::npos) valeur.remove_prefix(schema + 3);
  if (const auto chemin = valeur.find('/'); chemin != std::string_view::npos) valeur = valeur.substr(0, chemin);
  if (const auto arobase = valeur.rfind('@'); arobase != std::string_view::npos) valeur.remove_prefix(arobase + 1);
  return std::string(valeur);
}

std::string variable_proxy(const Tlecteur_environnement& lire, const char* minuscules, const char* majuscules) {
  auto valeur = lire(minuscules);
  if (!valeur || valeur->empty()) valeur = lire(majuscules);
  return valeur ? hote_de_variable(*valeur) : std::string();
}

}  // namespace

bool email_valide(std::string_view adresse) {
  const auto arobase = adresse.find('@');
  if (arobase == std::string_view::npos || arobase == 0 || arobase + 1 == adresse.size()) return false;
  for (std::size_t i = 0; i < adresse.size(); ++i) {
    if (i != arobase && caracteres_email.find(minuscule(adresse[i])) == std::string_view::npos) return false;
  }
  return adresse.substr(arobase + 1).find('.') != std::string_view::npos;
}

Tproxy extraire_proxy(std::string_view liste, std::string_view protocole) {
  if (liste.find('=') == std::string_view::npos) return hote_et_port(liste);
  const std::string prefixe = std::string(protocole) + "=";
  while (!liste.empty()) {
    const auto fin = liste.find(';');
    const std::string_view entree = liste.substr(0, fin);
    if (entree.starts_with(prefixe)) return hote_et_port(entree.substr(prefixe.size()));
    if (fin == std::string_view::npos) break;
    liste.remove_prefix(fin + 1);
  }
  return {};
}

std::string proxy_ie(const Tlecteur_environnement& lire) {
  const std::string http = variable_proxy(lire, "http_proxy", "HTTP_PROXY");
  const std::string https = variable_proxy(lire, "https_proxy", "HTTPS_PROXY");
  std::string liste;
  if (!http.empty()) liste = "http=" + http;
  if (!https.empty()) liste += (liste.empty() ? "" : ";") + ("https=" + https);
  return liste;
}

std::string proxy_ie() {
  return proxy_ie([](const char* nom) -> std::optional<std::string> {
    const char* valeur = std::getenv(nom);
    if (valeur == nullptr) return std::nullopt;
    return std::string(valeur);
  });
}

std::string encoder_valeur(std::string_view valeur) {
  static constexpr std::string_view hexa = "0123456789ABCDEF";
  std::string sortie;
  for (const char c : valeur) {
    if (non_reserve(c)) {
      sortie += c;
      continue;
    }
    const auto octet = static_cast<unsigned char>(c);
    sortie += '%';
    sortie += hexa[octet >> 4];
    sortie += hexa[octet & 0xF];
  }
  return sortie;
}

std::string adresse_serveur(std::string_view serveur, std::string_view chemin) {
  return "http://" + std::string(serveur) + std::string(chemin);
}

std::string chemin_version(int langue, std::string_view version, std::string_view pays) {
  return "/ap/version.php?langue=" + encoder_valeur(texte_entier(langue)) + "&&version=" + encoder_valeur(version) +
         "&&pays=" + encoder_valeur(pays);
}

std::string chemin_newsletter(std::string_view adresse) {
  std::string minuscules(adresse);
  for (char& c : minuscules) c = minuscule(c);
  const std::string pseudo = minuscules.substr(0, minuscules.find('@'));
  return "/mb/newsletter.php?lng=fr&nlpseudo=" + encoder_valeur(pseudo) + "&nlmail=" + encoder_valeur(minuscules) +
         "&action=sub";
}
