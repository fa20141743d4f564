// Slider positions as whole steps of the data's last decimal place, so that a field never shows binary
// noise (148.0 − 0.1 is "147.9", not "147.89999999999998").

export interface Scaled {
    units: bigint; // the number times 10^places
    places: number;
}

// A plain decimal text ("-12.50", "3", ".5") as whole units of 10^-places; null for anything else.
export function parseScaled(text: string, places: number): Scaled | null {
    const m = /^\s*([+-]?)(\d*)(?:\.(\d*))?\s*$/.exec(text);
    if (m === null || (m[2] === '' && (m[3] ?? '') === ''))
        return null;
    const fraction = m[3] ?? '';
    if (fraction.length > places && /[1-9]/.test(fraction.slice(places)))
        return null; // finer than the steps
    const digits = (m[2] || '0') + fraction.slice(0, places).padEnd(places, '0');
    const units = BigInt(digits);
    return { units: m[1] === '-' ? -units : units, places };
}

// The text of `units` steps of 10^-places: the places always written ("147.0"), as data files write them.
export function formatScaled(units: bigint, places: number): string {
    const negative = units < 0n;
    const digits = (negative ? -units : units).toString().padStart(places + 1, '0');
    const whole = digits.slice(0, digits.length - places);
    const text = places === 0 ? whole : `${whole}.${digits.slice(digits.length - places)}`;
    return negative ? `-${text}` : text;
}

// The most decimal places written in the data's lines (plain decimals only), at most six.
export function decimalPlaces(lines: readonly string[]): number {
    let places = 0;
    for (const line of lines) {
        const m = /^\s*[+-]?\d*\.(\d+)\s*$/.exec(line);
        if (m !== null)
            places = Math.max(places, m[1].length);
    }
    return Math.min(places, 6);
}
