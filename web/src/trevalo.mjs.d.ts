// The module factory emscripten writes beside the page.
declare const TrevaloModul: (optionen?: object) => Promise<unknown>;
export default TrevaloModul;
