// The types of the core's module (web/core/kestrila-core.mjs), as the page uses it.
export interface LoadAnswer {
    lines: string[];
    problem?: string;
    error?: string;
    count?: string;
    classStart?: string;
    statistics?: [string, string][];
    values?: Float64Array;
    column?: string; // a table's: the loaded column's name
    missing?: string; // and its missing values
}

// Which part of a table a computation reads.
export interface TableChoice {
    column?: string; // the column to analyse: a name or a number from 1; none takes the first number column
    by?: string; // the column whose values split the rows into groups
    headerRows?: number; // the rows before the data; none: found from the table
}

export interface ColumnInfo {
    name: string;
    kind: string; // 数値 or カテゴリ
    values: string;
    missing: string;
    group: boolean; // whether it can split the rows into groups
}

export interface ColumnsAnswer {
    columns?: ColumnInfo[];
    headerRows?: number; // the rows before the data, found or given
    error?: string;
}

export interface TableSettings {
    start?: string;
    width?: string;
    xmax?: string;
    xunit?: string;
    yunit?: string;
    relative?: boolean;
}

export interface ChartSettings extends TableSettings, TableChoice {
    ystep?: number;
    title?: boolean;
    markers?: boolean;
    places?: number; // the detailed table's decimals, 1 to 4
    outliers?: boolean;
    files?: Record<string, Uint8Array | string>; // the sets of the box plots and the polygons, the pairs
    xcolumn?: string; // the scatter plot's columns of a file of pairs: a name, or a number from 1
    ycolumn?: string;
}

export interface TableAnswer {
    built: boolean;
    rows: string[][];
    warnings: string[];
    error?: string;
}

export interface DetailedTableAnswer extends TableAnswer {
    lines?: [string, string][]; // range, mode and mean read from the table
}

export interface SummaryAnswer {
    heading?: string[];
    rows?: string[][];
    error?: string;
}

export interface DeviationAnswer {
    heading?: string[];
    rows?: string[][]; // label, 値, 偏差, 偏差の2乗, 偏差値
    variance?: string;
    standardDeviation?: string;
    scores?: boolean; // false when every value is the same
    message?: string; // why there are no 偏差値
    error?: string;
}

export interface CorrelationAnswer {
    columns?: string[]; // the file's column names, once it was read
    xName?: string;
    yName?: string;
    pairs?: string;
    rows?: [string, string][]; // データ数, the means, the standard deviations, 共分散, 相関係数
    coefficient?: string; // r to two decimals
    reading?: string;
    thresholds?: string;
    error?: string;
}

export interface DrawAnswer {
    drawn: boolean;
    rows?: string[][]; // the table a histogram or polygon was drawn from
    description?: string; // an analysis chart in words, for screen readers
    warnings: string[];
    error?: string;
}

// What a drawing is written as instead of painted: an SVG document.
export declare class SvgPainter {
    constructor(context: CanvasRenderingContext2D, width: number, height: number);
    document(shownWidth?: number, shownHeight?: number): string;
}

export interface KestrilaCore {
    load(name: string, bytes: Uint8Array, problemBytes?: Uint8Array | null,
         choice?: { column?: string; headerRows?: number }): LoadAnswer;
    columns(): ColumnsAnswer;
    frequencyTable(settings: TableSettings): TableAnswer;
    detailedTable(settings: TableSettings & { places?: number }): DetailedTableAnswer;
    summary(files: Record<string, Uint8Array | string>, choice?: TableChoice): SummaryAnswer;
    deviationTable(): DeviationAnswer;
    correlation(files: Record<string, Uint8Array | string>,
                settings: { xcolumn?: string; ycolumn?: string; headerRows?: number }): CorrelationAnswer;
    draw(context: CanvasRenderingContext2D | SvgPainter, kind: string, settings: ChartSettings,
         size: { width: number; height: number; scale: number }): DrawAnswer;
    utf8ToCp932(text: string): Uint8Array | null;
}

export default function createKestrilaCore(options?: object): Promise<KestrilaCore>;
