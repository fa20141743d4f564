// What the page's views share: the loaded data, its representative values and the problem it came with; a
// loaded table's columns and the column the views analyse. Everything a pupil can see or change (the classes, the options) stays in its control and is read when a
// step needs it, as on the desktop.

// A data file the lesson loaded without an error. The core reads the bytes again for each view.
export interface LoadedData {
    name: string; // as chosen, which saved files take; its extension tells a table (.csv, .tsv, .txt)
    bytes: Uint8Array;
    texts: readonly string[]; // its values as the data list shows them, one a line
    statistics: readonly [string, string][]; // the representative values: [label, value] rows
    missing?: string; // a table column's missing values
}

// A table's column as the core lists it.
export interface TableColumn {
    name: string;
    kind: string; // 数値 or カテゴリ
    values: string;
    missing: string;
    group: boolean; // whether its values can split the rows into groups
}

// The loaded file's columns, when it is a table (a data file is none).
export interface DataTable {
    name: string;
    columns: readonly TableColumn[];
    headerRows: number; // the rows before its data, found or given: every view reads the table with them
}

export const numberKind = '数値';

// As the core decides: a .csv, .tsv or .txt is a table, any other file a data file of one number a line.
export const isTableName = (name: string): boolean => /\.(csv|tsv|txt)$/i.test(name);

// The problem file beside a data file, as the core finds it: a table's is its name with .prob for its
// extension (survey.csv, survey.prob); in a data file's name every .dat becomes .prob.
export const problemName = (dataName: string): string =>
    isTableName(dataName) ? dataName.replace(/\.[^.]*$/, '.prob') : dataName.replaceAll('.dat', '.prob');

// What a view asks for while no data is loaded.
export const noDataYet = 'まず保存データを選んでください';

class Workspace {
    #data: LoadedData | null = null;
    #problem: string | null = null;
    readonly #dataListeners: (() => void)[] = [];

    #table: DataTable | null = null;
    #column: string | null = null;

    // The loaded table's columns (also when its chosen column failed to load), null for a data file.
    get table(): DataTable | null {
        return this.#table;
    }

    // The name of the table's column the views analyse; null for a data file.
    get column(): string | null {
        return this.#column;
    }

    get data(): LoadedData | null {
        return this.#data;
    }

    // The problem text of the last load that had one; the problem box shows it and what the pupil typed since.
    get problem(): string | null {
        return this.#problem;
    }

    // Listeners run at once, in the order they came, when a load ends.
    onDataLoaded(listener: () => void): void {
        this.#dataListeners.push(listener);
    }

    // A load ended: with its data, or with none when it failed. A problem read with it replaces the last. A
    // table's load gives its columns and the column it read.
    loaded(data: LoadedData | null, problem?: string, table: DataTable | null = null, column: string | null = null): void {
        this.#data = data;
        this.#table = table;
        this.#column = column;
        if (problem !== undefined)
            this.#problem = problem;
        for (const listener of this.#dataListeners)
            listener();
    }
}

export const workspace = new Workspace();
