// The module's declaration (web/cpp/sitzung.d.ts) read as data, and the
// module checked against it: the members it declares and the shape of every
// value a call returns. The file keeps to the small subset of TypeScript it
// describes in its head; anything else stops the reading with a message.
import { readFileSync } from "node:fs";
import path from "node:path";
import { HIER } from "./umgebung.mjs";

export const DEKLARATION = path.resolve(HIER, "../cpp/sitzung.d.ts");

function zerlege(quelle) {
  const ohne = quelle.replace(/\/\/[^\n]*/g, "");
  const teile = ohne.match(/"[^"]*"|[A-Za-z_$][\w$]*|[{}()[\]:;,|?]|\S/g) ?? [];
  return teile;
}

// { interfaces: Map(name -> Mitglieder) }, Mitglieder: Map(name -> member),
// member: { art: "feld", typ, optional } | { art: "methode", parameter, ergebnis }
// | { art: "neu", ergebnis } (name "new").
export function liesDeklaration(datei = DEKLARATION) {
  const t = zerlege(readFileSync(datei, "utf8"));
  let i = 0;
  const sieh = () => t[i];
  const nimm = (erwartet) => {
    const x = t[i++];
    if (erwartet !== undefined && x !== erwartet) throw new Error(`${path.basename(datei)}: „${erwartet}“ erwartet, „${x}“ gefunden (Zeichen ${i})`);
    return x;
  };
  const typ = () => {
    const alternativen = [nachsilbe()];
    while (sieh() === "|") {
      nimm("|");
      alternativen.push(nachsilbe());
    }
    return alternativen.length === 1 ? alternativen[0] : { art: "oder", typen: alternativen };
  };
  const nachsilbe = () => {
    let x = einfach();
    while (sieh() === "[") {
      nimm("[");
      nimm("]");
      x = { art: "liste", element: x };
    }
    return x;
  };
  const einfach = () => {
    const x = nimm();
    const grund = { number: "zahl", string: "text", boolean: "wahr", null: "null", void: "void", Uint8Array: "bytes" };
    if (x in grund) return { art: grund[x] };
    if (x.startsWith('"')) return { art: "wert", wert: x.slice(1, -1) };
    if (x === "{") return { art: "objekt", mitglieder: mitglieder() };
    if (x === "(") {
      const innen = typ();
      nimm(")");
      return innen;
    }
    if (/^[A-Z]/.test(x)) return { art: "verweis", name: x };
    throw new Error(`${path.basename(datei)}: unbekannter Typ „${x}“`);
  };
  const parameter = () => {
    const liste = [];
    nimm("(");
    while (sieh() !== ")") {
      const name = nimm();
      nimm(":");
      liste.push({ name, typ: typ() });
      if (sieh() === ",") nimm(",");
    }
    nimm(")");
    return liste;
  };
  // Members up to and including the closing brace.
  const mitglieder = () => {
    const m = new Map();
    while (sieh() !== "}") {
      const name = nimm();
      if (name === "new" && sieh() === "(") {
        parameter();
        nimm(":");
        m.set("new", { art: "neu", ergebnis: typ() });
      } else if (sieh() === "(") {
        const p = parameter();
        nimm(":");
        m.set(name, { art: "methode", parameter: p, ergebnis: typ() });
      } else {
        const optional = sieh() === "?";
        if (optional) nimm("?");
        nimm(":");
        m.set(name, { art: "feld", typ: typ(), optional });
      }
      if (sieh() === ";" || sieh() === ",") nimm();
    }
    nimm("}");
    return m;
  };
  const interfaces = new Map();
  while (i < t.length) {
    if (sieh() === "export") nimm("export");
    nimm("interface");
    const name = nimm();
    nimm("{");
    interfaces.set(name, mitglieder());
  }
  return interfaces;
}

const art = (x) => (x === null ? "null" : Array.isArray(x) ? "Liste" : typeof x);

// The ways `wert` differs from `typ`, as sentences naming where (`wo`).
export function abweichungen(interfaces, wert, typ, wo = "Wert") {
  const fehler = [];
  const pruefe = (w, t, ort) => {
    switch (t.art) {
      case "zahl":
      case "text":
      case "wahr": {
        const js = { zahl: "number", text: "string", wahr: "boolean" }[t.art];
        if (typeof w !== js) fehler.push(`${ort}: ${js} erwartet, ${art(w)} gefunden`);
        return;
      }
      case "null":
        if (w !== null) fehler.push(`${ort}: null erwartet, ${art(w)} gefunden`);
        return;
      case "void":
        if (w !== undefined) fehler.push(`${ort}: nichts erwartet, ${art(w)} gefunden`);
        return;
      case "bytes":
        if (!(w instanceof Uint8Array)) fehler.push(`${ort}: Uint8Array erwartet, ${art(w)} gefunden`);
        return;
      case "wert":
        if (w !== t.wert) fehler.push(`${ort}: "${t.wert}" erwartet, ${JSON.stringify(w)} gefunden`);
        return;
      case "liste":
        if (!Array.isArray(w)) fehler.push(`${ort}: Liste erwartet, ${art(w)} gefunden`);
        else w.forEach((x, k) => pruefe(x, t.element, `${ort}[${k}]`));
        return;
      case "oder": {
        const passt = t.typen.some((u) => abweichungen(interfaces, w, u, ort).length === 0);
        if (!passt) fehler.push(`${ort}: passt zu keiner Möglichkeit (${JSON.stringify(w)})`);
        return;
      }
      case "verweis": {
        const m = interfaces.get(t.name);
        if (!m) throw new Error(`Typ ${t.name} ist nicht deklariert`);
        pruefe(w, { art: "objekt", mitglieder: m }, ort);
        return;
      }
      case "objekt": {
        if (w === null || typeof w !== "object" || Array.isArray(w)) {
          fehler.push(`${ort}: Objekt erwartet, ${art(w)} gefunden`);
          return;
        }
        for (const [name, m] of t.mitglieder) {
          if (m.art !== "feld") throw new Error(`${ort}.${name}: in Werten nur Felder`);
          if (!(name in w)) {
            if (!m.optional) fehler.push(`${ort}.${name} fehlt`);
            continue;
          }
          pruefe(w[name], m.typ, `${ort}.${name}`);
        }
        for (const name of Object.keys(w)) {
          if (!t.mitglieder.has(name)) fehler.push(`${ort}.${name} ist nicht deklariert`);
        }
        return;
      }
      default:
        throw new Error(`unbekannte Art ${t.art}`);
    }
  };
  pruefe(wert, typ, wo);
  return fehler;
}

// What embind gives every object of a bound class besides its methods.
const EMBIND = new Set(["constructor", "clone", "delete", "deleteLater", "isAliasOf", "isDeleted"]);

// The members of the module's Sitzung that differ from the declaration: a
// declared one missing or of another kind, an undeclared one present.
export function mitgliederAbweichungen(interfaces, modul) {
  const fehler = [];
  const instanz = interfaces.get("Sitzung");
  const klasse = interfaces.get("SitzungKlasse");
  const s = new modul.Sitzung();
  try {
    const methoden = Object.getOwnPropertyNames(Object.getPrototypeOf(s)).filter((n) => !EMBIND.has(n));
    for (const [name, m] of instanz) {
      if (m.art !== "methode") fehler.push(`Sitzung.${name}: nur Methoden sind deklariert`);
      else if (typeof s[name] !== "function") fehler.push(`Sitzung.${name} fehlt`);
      else if (s[name].length !== m.parameter.length) fehler.push(`Sitzung.${name}: ${s[name].length} Parameter statt ${m.parameter.length}`);
    }
    for (const n of methoden) if (!instanz.has(n)) fehler.push(`Sitzung.${n} ist nicht deklariert`);
  } finally {
    s.delete();
  }
  if (typeof modul.Sitzung !== "function") fehler.push("Sitzung ist keine Klasse");
  const eigene = Object.getOwnPropertyNames(modul.Sitzung).filter((n) => typeof modul.Sitzung[n] === "function");
  for (const [name, m] of klasse) {
    if (m.art === "neu") continue;
    if (typeof modul.Sitzung[name] !== "function") fehler.push(`Sitzung.${name} (Klasse) fehlt`);
    else if (modul.Sitzung[name].length !== m.parameter.length) fehler.push(`Sitzung.${name} (Klasse): ${modul.Sitzung[name].length} Parameter statt ${m.parameter.length}`);
  }
  for (const n of eigene) if (!klasse.has(n)) fehler.push(`Sitzung.${n} (Klasse) ist nicht deklariert`);
  if (!(modul.HEAPU8 instanceof Uint8Array)) fehler.push("HEAPU8 fehlt");
  return fehler;
}

// The module with every call through Sitzung checked: a returned value that
// differs from the declaration throws, naming the call.
export function geprueft(interfaces, modul) {
  const instanz = interfaces.get("Sitzung");
  const klasse = interfaces.get("SitzungKlasse");
  const ruf = (ziel, name, m, args) => {
    const ergebnis = ziel[name](...args);
    const fehler = abweichungen(interfaces, ergebnis, m.ergebnis, `${name}()`);
    if (fehler.length > 0) throw new Error(`Sitzung.${name} weicht von sitzung.d.ts ab:\n${fehler.join("\n")}`);
    return ergebnis;
  };
  const umhuelle = (s) =>
    new Proxy(s, {
      get(ziel, name) {
        const m = instanz.get(name);
        return m ? (...args) => ruf(ziel, name, m, args) : Reflect.get(ziel, name);
      },
    });
  const Klasse = new Proxy(modul.Sitzung, {
    construct: (ziel, args) => umhuelle(new ziel(...args)),
    get(ziel, name) {
      const m = klasse.get(name);
      return m && m.art === "methode" ? (...args) => ruf(ziel, name, m, args) : Reflect.get(ziel, name);
    },
  });
  return new Proxy(modul, { get: (ziel, name) => (name === "Sitzung" ? Klasse : Reflect.get(ziel, name)) });
}
